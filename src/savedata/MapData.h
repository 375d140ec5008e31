#pragma once
// A treasure map: its id, category, level and the master ids of its contents.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

namespace MasterData {
class MapCategory;
}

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

  // A map found on an adventure (or bought): a fresh id, one use, marked new.
  static std::shared_ptr<MapData> CreateByADV(MasterEnum::MapCategory category, MapLevel level,
                                              const std::vector<int16_t>& ids);
  // A map received as a link, under the link's id.
  static std::shared_ptr<MapData> CreateByShare(const std::string& uid, MasterEnum::MapCategory category,
                                                MapLevel level, const std::vector<int16_t>& ids);
  std::shared_ptr<MapData> Duplicate() const;
  // 0 for an index outside the ids.
  int16_t GetMasterID(int32_t index) const;
  // "{0} Lv.{1}" with the category's name; the row is looked up when none is given.
  std::string MakeName(const MasterData::MapCategory* categoryRow = nullptr) const;
  std::string ToString() const;
};

void Serialize(SaveWriter& w, const MapData& v);
void Deserialize(const SaveNode& n, MapData& v);
