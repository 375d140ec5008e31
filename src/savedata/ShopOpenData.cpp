/*
 * Keeps the lists of products the shop has opened, one per kind, each with a flag that tells
 * whether the kind holds anything new. Initialize refills the lists with the starting products,
 * the OpenNew methods append one product each, and OpenNewItemWhenReleaseVerUp compares the master
 * tables with the lists and appends what is absent. The whole record is saved as a keyed map.
 */
#include "savedata/ShopOpenData.h"

#include <set>

#include "foundation/AppConst.h"
#include "masterdata/Item.h"
#include "masterdata/Rod.h"
#include "savedata/BreederData.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"

namespace {
using savefmt::F;
// These texts are the keys in the save file. Reading refuses a record with a key absent or
// unknown, so renaming, adding or dropping one makes existing saves unreadable; the order may
// change, since keys are matched by name.
const savefmt::KeyedFormat kShopOpenDataFormat{F("existsAnyNewRod", &ShopOpenData::existsAnyNewRod),
                                               F("existsAnyNewFood", &ShopOpenData::existsAnyNewFood),
                                               F("existsAnyNewAbility", &ShopOpenData::existsAnyNewAbility),
                                               F("existsAnyNewSpecial", &ShopOpenData::existsAnyNewSpecial),
                                               F("openedRodList", &ShopOpenData::openedRodList),
                                               F("openedFoodList", &ShopOpenData::openedFoodList),
                                               F("openedAbilityList", &ShopOpenData::openedAbilityList),
                                               F("openedSpecialList", &ShopOpenData::openedSpecialList)};
}  // namespace

SAVE_RECORD_FORMAT(ShopOpenData, kShopOpenDataFormat)

namespace {

// Empty entries are skipped and repeated ids fall together.
std::set<int32_t> IdsOf(const ShopOpenData::ProductList& list) {
  std::set<int32_t> ids;
  for (const auto& product : list) {
    if (product) ids.insert(product->masterID);
  }
  return ids;
}

// A rod whose release version equals the current one counts as released.
bool Released(const MasterData::Rod& rod) {
  return rod.releaseVer() <= AppConst::ReleaseVersion;
}

}  // namespace

void ShopOpenData::Initialize() {
  openedRodList.clear();
  for (const MasterData::Rod* rod : MasterData::Rod::shopOrderRecords()) {
    // The starting stock is level 1 exactly and is not marked new, so the four flags end up false.
    if (rod->BSkillLevel() == 1 && Released(*rod))
      openedRodList.push_back(ShopOpenProduct::Make(static_cast<int32_t>(rod->id()), false));
  }
  openedFoodList.clear();
  openedAbilityList.clear();
  openedSpecialList.clear();
  for (const MasterData::Item* item : MasterData::Item::shopOrderRecords()) {
    if (item->BSkillLevel() != 1) continue;
    const int32_t id = static_cast<int32_t>(item->id());
    switch (item->category()) {
      case MasterEnum::ItemCategory::ItemCategory_Ability:
        openedAbilityList.push_back(ShopOpenProduct::Make(id, false));
        break;
      case MasterEnum::ItemCategory::ItemCategory_Special:
        openedSpecialList.push_back(ShopOpenProduct::Make(id, false));
        break;
      case MasterEnum::ItemCategory::ItemCategory_Food:
        openedFoodList.push_back(ShopOpenProduct::Make(id, false));
        break;
      default: break;
    }
  }
  existsAnyNewRod = existsAnyNewFood = existsAnyNewAbility = existsAnyNewSpecial = false;
}

// A rod already owned is listed but not marked new; without a game or inventory it counts as not
// owned. The flag is only raised here, so an owned rod leaves an earlier notice standing. Nothing
// checks for duplicates: a second call with the same id adds a second entry.
void ShopOpenData::OpenNewRod(int32_t id) {
  const auto game = GameData::current();
  const bool owned =
      game && game->inventory && game->inventory->GetRodIndexForShop(static_cast<MasterEnum::Rod>(id)) >= 0;
  openedRodList.push_back(ShopOpenProduct::Make(id, !owned));
  if (!owned) existsAnyNewRod = true;
}

void ShopOpenData::OpenNewFood(int32_t id) {
  openedFoodList.push_back(ShopOpenProduct::Make(id, true));
  existsAnyNewFood = true;
}

void ShopOpenData::OpenNewAbility(int32_t id) {
  openedAbilityList.push_back(ShopOpenProduct::Make(id, true));
  existsAnyNewAbility = true;
}

void ShopOpenData::OpenNewSpecial(int32_t id) {
  openedSpecialList.push_back(ShopOpenProduct::Make(id, true));
  existsAnyNewSpecial = true;
}

// Opens everything the current shop level allows that is not listed yet. With shop level 3, an
// unlisted item of level 3 is opened and one of level 4 is skipped. Without a game or breeder data
// the level is 0, so products of level 1 and up stay closed. Returns true when at least one
// product was added.
bool ShopOpenData::OpenNewItemWhenReleaseVerUp() {
  const std::set<int32_t> foods = IdsOf(openedFoodList);
  const std::set<int32_t> abilities = IdsOf(openedAbilityList);
  const std::set<int32_t> specials = IdsOf(openedSpecialList);
  const auto game = GameData::current();
  const int32_t shopLevel =
      game && game->breederData ? game->breederData->GetSkillLevel(MasterEnum::BSkillKind::BSkillKind_Shop) : 0;
  bool opened = false;
  for (const MasterData::Item* item : MasterData::Item::shopOrderRecords()) {
    if (item->BSkillLevel() > shopLevel) continue;
    const int32_t id = static_cast<int32_t>(item->id());
    const auto category = item->category();
    if (category == MasterEnum::ItemCategory::ItemCategory_Ability && !abilities.count(id)) {
      OpenNewAbility(id);
      opened = true;
    } else if (category == MasterEnum::ItemCategory::ItemCategory_Special && !specials.count(id)) {
      OpenNewSpecial(id);
      opened = true;
    } else if (category == MasterEnum::ItemCategory::ItemCategory_Food && !foods.count(id)) {
      OpenNewFood(id);
      opened = true;
    }
  }
  const std::set<int32_t> rods = IdsOf(openedRodList);
  for (const MasterData::Rod* rod : MasterData::Rod::shopOrderRecords()) {
    const int32_t id = static_cast<int32_t>(rod->id());
    if (rod->BSkillLevel() > shopLevel || !Released(*rod) || rods.count(id)) continue;
    // Marked new whether or not such a rod is owned, unlike a rod opened by the skill.
    openedRodList.push_back(ShopOpenProduct::Make(id, true));
    existsAnyNewRod = true;
    opened = true;
  }
  return opened;
}

// Looks in the food list alone, so the id of an opened ability or special gives false.
bool ShopOpenData::IsFoodOpened(int32_t id) const {
  return ShopOpenProduct::Contains(openedFoodList, id);
}
