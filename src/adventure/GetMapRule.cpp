/*
 * Judges a map that arrives from outside and stores it once it is accepted. Three separate steps
 * make up the flow: a look at the contents against the master tables, a look at the inventory for
 * a refusal, and the taking itself. Neither of the first two changes anything, and the last does
 * not repeat them, so a caller runs both checks before it. The map's UID links the steps: the id
 * that the taking records is the one a later check looks for.
 */
#include "adventure/GetMapRule.h"

#include <algorithm>

#include "foundation/AppConst.h"
#include "masterdata/Ability.h"
#include "masterdata/AbilityKind.h"
#include "masterdata/Item.h"
#include "masterdata/MapAbility.h"
#include "masterdata/MapCategory.h"
#include "masterdata/MapCave.h"
#include "masterdata/MapItem.h"
#include "masterdata/MapSpecial.h"
#include "masterdata/MapStatus.h"
#include "masterdata/Special.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "savedata/MapData.h"
#include "savedata/RecordData.h"

namespace World {

namespace {
using Category = MasterEnum::MapCategory;

constexpr size_t kCaveIDs = 4;
constexpr size_t kSpecialIDs = 3;
constexpr size_t kAbilityIDs = 4;

// A row of this release; id 0 is each table's empty row.
template <class Row, class Id>
const Row* RowOf(int16_t id) {
  // Id 0 is turned away before the lookup, so an empty slot in a map counts as unknown even if the
  // table has a row for it.
  const Row* row = id != 0 ? Row::Select(static_cast<Id>(id)) : nullptr;
  // A row newer than the running release counts as missing: with ReleaseVersion 3, a row of
  // release 4 gives null.
  return row != nullptr && row->releaseVer() <= AppConst::ReleaseVersion ? row : nullptr;
}

bool KnownItem(int16_t id) {
  const auto* row = RowOf<MasterData::MapItem, MasterEnum::MapItem>(id);
  return row != nullptr && MasterData::Item::Select(row->item()) != nullptr;
}

bool KnownSpecial(int16_t id) {
  const auto* row = RowOf<MasterData::MapSpecial, MasterEnum::MapSpecial>(id);
  return row != nullptr && MasterData::Special::Select(row->special()) != nullptr;
}

bool KnownAbility(int16_t id) {
  const auto* row = RowOf<MasterData::MapAbility, MasterEnum::MapAbility>(id);
  // The ability must exist and its kind must too; a missing row at any link of the chain makes the
  // id unknown.
  const MasterData::Ability* ability = row ? MasterData::Ability::Select(row->ability()) : nullptr;
  return ability != nullptr && MasterData::AbilityKind::Select(ability->kind()) != nullptr;
}
}  // namespace

bool GetMapRule::IsKnownToTables(const MapData& map) {
  // The level is compared as a range because an enum field can hold a number that matches no
  // enumerator.
  if (map.level < MapLevel::Bronze || map.level > MapLevel::Gold) return false;
  if (MasterData::MapCategory::Select(map.category) == nullptr) return false;
  const std::vector<int16_t>& ids = map.masterIDs;
  switch (map.category) {
    case Category::Cave:
      // The size is compared first, and the short circuit then keeps ids[0] to ids[3] within the
      // vector. The slots have fixed roles: cave, status, then two items.
      return ids.size() == kCaveIDs && RowOf<MasterData::MapCave, MasterEnum::MapCave>(ids[0]) != nullptr &&
             RowOf<MasterData::MapStatus, MasterEnum::MapStatus>(ids[1]) != nullptr && KnownItem(ids[2]) &&
             KnownItem(ids[3]);
    case Category::Special: return ids.size() == kSpecialIDs && std::all_of(ids.begin(), ids.end(), KnownSpecial);
    case Category::Ability: return ids.size() == kAbilityIDs && std::all_of(ids.begin(), ids.end(), KnownAbility);
    default: return false;
  }
}

GetMapRule::Refusal GetMapRule::CheckTake(const Inventory& inventory, const MapData& map) {
  // A map without a UID cannot be looked up in the seen list, so it is refused with the same
  // answer as one already seen. This test also comes before the count, so a known map reports
  // AlreadyReceived even when the inventory is full.
  if (!map.UID || inventory.CheckMapBlackList(*map.UID)) return Refusal::AlreadyReceived;
  if (static_cast<int32_t>(inventory._mapList.size()) >= AppConst::MapMaxNum) return Refusal::TooManyMap;
  return Refusal::None;
}

// Missing inventory, map or UID makes this a silent no-op, and the counter then stays as it was.
void GetMapRule::Take(GameData& game, std::shared_ptr<MapData> map) {
  if (game.inventory == nullptr || map == nullptr || !map->UID) return;
  // The UID is read here, before the next statement moves the pointer away; swapped round, this
  // line would dereference an empty pointer.
  game.inventory->AddMapBlackList(*map->UID);
  game.inventory->AddMap(std::move(map));
  if (game.recordData) ++game.recordData->mapGetNum;
}

}  // namespace World
