#pragma once
// Open state of adventure locations and courses. An id without an entry (a row added after the
// record was made) reads as unopened.
#include <cstdint>
#include <map>

#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

class ADVOpenData {
 public:
  enum class Status : int32_t { Unopen = 0, OpenEffect = 1, NewMark = 2, Open = 3 };

  std::map<MasterEnum::ADVLocation, Status> statusOfLocations;
  std::map<MasterEnum::ADV, Status> statusOfADVs;

  // A new record: the courses open from the start and their locations open, every other entry unopened.
  void Initialize();
  void OnLoad();
  bool IsOpened(MasterEnum::ADV course) const;
  bool IsOpened(MasterEnum::ADVLocation location) const;
  // Opens a course that is still unopened; its location is opened or marked new. True when it changed.
  bool OpenNew(MasterEnum::ADV course);
  // Closes a location and every course of it.
  void Unopen(MasterEnum::ADVLocation location);
  // Closes again every course a destination skill of up to that level opened (not level 1).
  void Reset(int32_t skillLevel);
};

void Serialize(SaveWriter& w, const ADVOpenData& v);
void Deserialize(const SaveNode& n, ADVOpenData& v);
