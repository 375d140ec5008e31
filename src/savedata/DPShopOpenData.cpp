#include "savedata/DPShopOpenData.h"

#include <algorithm>

#include "masterdata/Item.h"

namespace {
using savefmt::F;
const savefmt::PositionalFormat kDPShopOpenDataOpenProductFormat{&DPShopOpenData::OpenProduct::masterID,
                                                                 &DPShopOpenData::OpenProduct::newMark};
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

SAVE_RECORD_FORMAT(DPShopOpenData::OpenProduct, kDPShopOpenDataOpenProductFormat)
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
    auto product = std::make_shared<OpenProduct>();
    product->masterID = static_cast<int32_t>(item->id());
    list->push_back(std::move(product));
  }
}

bool DPShopOpenData::OpenNewItemWhenReleaseVerUp() {
  bool opened = false;
  for (const MasterData::Item* item : MasterData::Item::dpShopOrderRecords()) {
    auto [list, flag] = TabOf(item->category());
    if (list == nullptr) continue;
    const int32_t id = static_cast<int32_t>(item->id());
    if (std::any_of(list->begin(), list->end(), [id](const auto& p) { return p && p->masterID == id; })) continue;
    auto product = std::make_shared<OpenProduct>();
    product->masterID = id;
    product->newMark = true;
    list->push_back(std::move(product));
    *flag = true;
    opened = true;
  }
  return opened;
}
