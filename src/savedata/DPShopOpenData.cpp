#include "savedata/DPShopOpenData.h"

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
