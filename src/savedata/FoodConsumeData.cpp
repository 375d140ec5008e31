#include "savedata/FoodConsumeData.h"

namespace {
using savefmt::F;
const savefmt::KeyedFormat kFormat{F("normal", &FoodConsumeData::normal), F("rare", &FoodConsumeData::rare),
                                   F("king", &FoodConsumeData::king)};
}  // namespace

SAVE_RECORD_FORMAT(FoodConsumeData, kFormat)
