#include "savedata/TimeTreasureBoxData.h"

namespace {
using savefmt::F;
const savefmt::KeyedFormat kTimeTreasureBoxDataFormat{
    F("__lastOpenTick", &TimeTreasureBoxData::__lastOpenTick),
    F("mapDiscountable", &TimeTreasureBoxData::mapDiscountable),
    F("__mapDiscountConsumeTick", &TimeTreasureBoxData::__mapDiscountConsumeTick)};
}  // namespace

SAVE_RECORD_FORMAT(TimeTreasureBoxData, kTimeTreasureBoxDataFormat)
