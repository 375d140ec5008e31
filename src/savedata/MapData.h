#pragma once
// A treasure map: its id, category, level and the master ids of its contents.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

enum class MapLevel : int32_t { None = 0, Bronze = 1, Silver = 2, Gold = 3 };
enum class MapEarnReason : int32_t { ADV = 0, Share = 1 };

class MapData {
 public:
  std::optional<std::string> UID;
  MasterEnum::MapCategory category{};
  MapLevel level = MapLevel::None;
  std::vector<int16_t> masterIDs;
  MapEarnReason earnReason = MapEarnReason::ADV;
  bool shared = false;
  int16_t usableCount = 0;
  bool newMark = false;
};

void Serialize(SaveWriter& w, const MapData& v);
void Deserialize(const SaveNode& n, MapData& v);
