/*
 * Declares the saved opponent list and its entry type, which pairs a user id with a match time. A
 * user id should appear once, as AddMemory updates only the first match it finds.
 */
#pragma once
// The recent PvP opponents, most recent first, at most ten.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sys/DateTime.h"
#include "savedata/ISaveData.h"
#include "savedata/SaveFormat.h"

class PvPMatchData : public ISaveData {
 public:
  class Memory {
   public:
    int32_t userId = 0;
    eng::sys::DateTime lastMatchDate;
  };

  // Applied by AddMemory after it inserts, not when a save is loaded.
  static constexpr int32_t MaxSaveMemoryNum = 10;

  std::vector<std::shared_ptr<Memory>> matchMemories;

  static std::shared_ptr<PvPMatchData> current();
  static void Save();

  void Initialize();
  void OnLoad() override;
  void AddMemory(int32_t userId);
};

void Serialize(SaveWriter& w, const PvPMatchData& v);
void Deserialize(const SaveNode& n, PvPMatchData& v);
void Serialize(SaveWriter& w, const PvPMatchData::Memory& v);
void Deserialize(const SaveNode& n, PvPMatchData::Memory& v);
