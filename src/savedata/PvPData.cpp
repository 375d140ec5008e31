#include "savedata/PvPData.h"

namespace {
using savefmt::F;
const savefmt::KeyedFormat kFormat{F("uid", &PvPData::uid),
                                   F("rank", &PvPData::rank),
                                   F("nextRewardRank", &PvPData::nextRewardRank),
                                   F("star", &PvPData::star),
                                   F("conWin", &PvPData::conWin),
                                   F("totalBp", &PvPData::totalBp),
                                   F("consumedBp", &PvPData::consumedBp),
                                   F("matchId", &PvPData::matchId),
                                   F("isSavedBattleResult", &PvPData::isSavedBattleResult),
                                   F("lastMatchResult", &PvPData::lastMatchResult)};
}  // namespace

SAVE_RECORD_FORMAT(PvPData, kFormat)
