#include "savedata/ShopOpenData.h"

namespace {
using savefmt::F;
const savefmt::PositionalFormat kShopOpenDataOpenProductFormat{&ShopOpenData::OpenProduct::masterID,
                                                               &ShopOpenData::OpenProduct::newMark};
const savefmt::KeyedFormat kShopOpenDataFormat{F("existsAnyNewRod", &ShopOpenData::existsAnyNewRod),
                                               F("existsAnyNewFood", &ShopOpenData::existsAnyNewFood),
                                               F("existsAnyNewAbility", &ShopOpenData::existsAnyNewAbility),
                                               F("existsAnyNewSpecial", &ShopOpenData::existsAnyNewSpecial),
                                               F("openedRodList", &ShopOpenData::openedRodList),
                                               F("openedFoodList", &ShopOpenData::openedFoodList),
                                               F("openedAbilityList", &ShopOpenData::openedAbilityList),
                                               F("openedSpecialList", &ShopOpenData::openedSpecialList)};
}  // namespace

SAVE_RECORD_FORMAT(ShopOpenData::OpenProduct, kShopOpenDataOpenProductFormat)
SAVE_RECORD_FORMAT(ShopOpenData, kShopOpenDataFormat)
