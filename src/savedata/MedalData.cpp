#include "savedata/MedalData.h"

namespace {
using savefmt::F;
const savefmt::KeyedFormat kFormat{F("statusByID", &MedalData::statusByID), F("newMarkByID", &MedalData::newMarkByID),
                                   F("gotNewMedal", &MedalData::gotNewMedal),
                                   F("advRareDestAppearNumByLocID", &MedalData::advRareDestAppearNumByLocID),
                                   F("memoryBattleNumByPersonID", &MedalData::memoryBattleNumByPersonID)};
}  // namespace

SAVE_RECORD_FORMAT(MedalData, kFormat)
