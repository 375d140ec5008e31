/*
 * Ties each counter of the record to the key it is saved under. There is no other logic: the
 * counters are plain public fields that other code changes directly.
 */
#include "savedata/RecordData.h"

namespace {
using savefmt::F;
// The key strings are what saved data is matched by, so a member can be renamed freely as long as
// its string stays the same. A new counter needs a line here as well as in the class, or it will
// not be saved. Capitals count too, as in "PvPNum".
const savefmt::KeyedFormat kFormat{F("bredNum", &RecordData::bredNum),
                                   F("earnMoney", &RecordData::earnMoney),
                                   F("adventureNum", &RecordData::adventureNum),
                                   F("mapUseNum", &RecordData::mapUseNum),
                                   F("mapGetNum", &RecordData::mapGetNum),
                                   F("mapShareNum", &RecordData::mapShareNum),
                                   F("advTapNum", &RecordData::advTapNum),
                                   F("appearBalloonNum", &RecordData::appearBalloonNum),
                                   F("appearRareBalloonNum", &RecordData::appearRareBalloonNum),
                                   F("balloonTapNum", &RecordData::balloonTapNum),
                                   F("achievedNum", &RecordData::achievedNum),
                                   F("battleNum", &RecordData::battleNum),
                                   F("PvPNum", &RecordData::PvPNum),
                                   F("battlePoint", &RecordData::battlePoint),
                                   F("championTurn", &RecordData::championTurn),
                                   F("winNum", &RecordData::winNum),
                                   F("maxGaveDamage", &RecordData::maxGaveDamage)};
}  // namespace

SAVE_RECORD_FORMAT(RecordData, kFormat)
