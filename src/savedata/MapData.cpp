/*
 * Builds treasure map records and describes them as text. CreateByADV and CreateByShare both go
 * through NewMap and differ in where the uid comes from and in the reason recorded. The uid is
 * what Inventory finds, removes and blacklists maps by.
 */
#include "savedata/MapData.h"

#include "engine/sys/Format.h"
#include "foundation/AppConst.h"
#include "masterdata/MapCategory.h"
#include "savedata/RandomIDGenerator.h"

namespace {
// Saved without keys, so the order of the members has to stay as it is for existing saves to read
// correctly.
const savefmt::PositionalFormat kMapDataFormat{&MapData::UID,         &MapData::category,   &MapData::level,
                                               &MapData::masterIDs,   &MapData::earnReason, &MapData::shared,
                                               &MapData::usableCount, &MapData::newMark};
}  // namespace

SAVE_RECORD_FORMAT(MapData, kMapDataFormat)

namespace {

const char* CategoryName(MasterEnum::MapCategory c) {
  switch (c) {
    case MasterEnum::MapCategory::Cave: return "Cave";
    case MasterEnum::MapCategory::Special: return "Special";
    case MasterEnum::MapCategory::Ability: return "Ability";
    default: return "None";
  }
}

const char* LevelName(MapLevel l) {
  switch (l) {
    case MapLevel::Bronze: return "Bronze";
    case MapLevel::Silver: return "Silver";
    case MapLevel::Gold: return "Gold";
    default: return "None";
  }
}

const char* Bool(bool b) {
  return b ? "True" : "False";
}

}  // namespace

namespace {
// A new map starts with one use and the new mark, whichever way it was earned; the shared flag
// keeps its default.
std::shared_ptr<MapData> NewMap(std::string uid, MasterEnum::MapCategory category, MapLevel level,
                                const std::vector<int16_t>& ids, MapEarnReason reason) {
  auto map = std::make_shared<MapData>();
  map->UID = std::move(uid);
  map->category = category;
  map->level = level;
  map->masterIDs = ids;
  map->earnReason = reason;
  map->usableCount = 1;
  map->newMark = true;
  return map;
}
}  // namespace

// Draws a fresh random uid of MapUIDLength characters.
std::shared_ptr<MapData> MapData::CreateByADV(MasterEnum::MapCategory category, MapLevel level,
                                              const std::vector<int16_t>& ids) {
  return NewMap(RandomIDGenerator::GetBase62(AppConst::MapUIDLength), category, level, ids, MapEarnReason::ADV);
}

// Keeps the uid it is given, so CheckMapBlackList can recognise a shared map that was already
// received.
std::shared_ptr<MapData> MapData::CreateByShare(const std::string& uid, MasterEnum::MapCategory category,
                                                MapLevel level, const std::vector<int16_t>& ids) {
  return NewMap(uid, category, level, ids, MapEarnReason::Share);
}

// The copy has the same uid, so a search by uid cannot tell it from the original.
std::shared_ptr<MapData> MapData::Duplicate() const {
  return std::make_shared<MapData>(*this);
}

// 0 means no id at this index; callers need not know how many ids the map has.
int16_t MapData::GetMasterID(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= masterIDs.size()) return 0;
  return masterIDs[static_cast<size_t>(index)];
}

std::string MapData::MakeName(const MasterData::MapCategory* categoryRow) const {
  // Passing the row saves the lookup. With no row at all the name part is empty and only the level
  // part remains.
  if (categoryRow == nullptr) categoryRow = MasterData::MapCategory::Select(category);
  const std::string name = categoryRow != nullptr ? categoryRow->name().current : std::string();
  return eng::sys::Format("{0} Lv.{1}", name, static_cast<int32_t>(level));
}

// For logs: a missing uid prints as empty text, and a reason other than Share prints as ADV.
std::string MapData::ToString() const {
  std::string ids;
  for (size_t i = 0; i < masterIDs.size(); ++i) ids += (i > 0 ? ", " : "") + std::to_string(masterIDs[i]);
  return eng::sys::Format(
      "UID:{0}, category:{1}, level:{2}, masterIDs:({3}), earnReason:{4}, shared:{5}, "
      "usableCount:{6}, newMark:{7}",
      UID.value_or(""), CategoryName(category), LevelName(level), ids,
      earnReason == MapEarnReason::Share ? "Share" : "ADV", Bool(shared), static_cast<int32_t>(usableCount),
      Bool(newMark));
}
