/*
 * Fills the shop's per-tab product lists from the master order list and keeps one "new" flag per
 * tab. TabOf is the single place that ties an item category to its list and flag, and both filling
 * methods go through it. Initialize sets up the starting stock without raising a flag, while
 * OpenNewItemWhenReleaseVerUp adds what came later and raises the flag of each tab it touches.
 */
#include "savedata/DPShopOpenData.h"

#include "masterdata/Item.h"

namespace {
using savefmt::F;
const savefmt::KeyedFormat kDPShopOpenDataFormat{F("existsAnyNewAcce", &DPShopOpenData::existsAnyNewAcce),
                                                 F("existsAnyNewContract", &DPShopOpenData::existsAnyNewContract),
                                                 F("existsAnyNewAbility", &DPShopOpenData::existsAnyNewAbility),
                                                 F("existsAnyNewSpecial", &DPShopOpenData::existsAnyNewSpecial),
                                                 F("existsAnyNewMap", &DPShopOpenData::existsAnyNewMap),
                                                 F("openedAcceList", &DPShopOpenData::openedAcceList),
                                                 F("openedContractList", &DPShopOpenData::openedContractList),
                                                 F("openedAbilityList", &DPShopOpenData::openedAbilityList),
                                                 F("openedSpecialList", &DPShopOpenData::openedSpecialList),
                                                 F("openedMapList", &DPShopOpenData::openedMapList)};
}  // namespace

SAVE_RECORD_FORMAT(DPShopOpenData, kDPShopOpenDataFormat)

std::pair<DPShopOpenData::ProductList*, bool*> DPShopOpenData::TabOf(MasterEnum::ItemCategory category) {
  switch (category) {
    case MasterEnum::ItemCategory::ItemCategory_Special: return {&openedSpecialList, &existsAnyNewSpecial};
    case MasterEnum::ItemCategory::ItemCategory_Ability: return {&openedAbilityList, &existsAnyNewAbility};
    case MasterEnum::ItemCategory::ItemCategory_Map: return {&openedMapList, &existsAnyNewMap};
    case MasterEnum::ItemCategory::ItemCategory_Contract: return {&openedContractList, &existsAnyNewContract};
    case MasterEnum::ItemCategory::ItemCategory_Accessory: return {&openedAcceList, &existsAnyNewAcce};
    default: return {nullptr, nullptr};
  }
}

void DPShopOpenData::Initialize() {
  for (const MasterData::Item* item : MasterData::Item::dpShopOrderRecords()) {
    auto [list, flag] = TabOf(item->category());
    if (list == nullptr) continue;
    // Appends without clearing or looking for duplicates, so the lists should be empty beforehand.
    list->push_back(ShopOpenProduct::Make(static_cast<int32_t>(item->id()), false));
  }
}

bool DPShopOpenData::OpenNewItemWhenReleaseVerUp() {
  bool opened = false;
  for (const MasterData::Item* item : MasterData::Item::dpShopOrderRecords()) {
    auto [list, flag] = TabOf(item->category());
    if (list == nullptr) continue;
    const int32_t id = static_cast<int32_t>(item->id());
    // Products already listed keep their entry and mark. If the order list has 5, 7 and 9 and the
    // tab holds 5 and 7, only 9 is added and the result is true; a second run adds nothing and
    // gives false.
    if (ShopOpenProduct::Contains(*list, id)) continue;
    list->push_back(ShopOpenProduct::Make(id, true));
    *flag = true;
    opened = true;
  }
  return opened;
}
