/*
 * Stores the PvP state and offers two operations on it: spending battle points and starting the
 * form fields of a request. Points are kept as two running totals, and the balance is their
 * difference.
 */
#include "savedata/PvPData.h"

#include "savedata/GameData.h"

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

bool PvPData::ConsumeBP(int32_t bp) {
  // With totalBp 10 and consumedBp 7 the balance is 3: asking for 4 is refused, asking for 3
  // raises consumedBp to 10 and leaves 0.
  if (battlePoint() < bp) return false;
  consumedBp += bp;
  return true;
}

void PvPData::SetBasicPostData(PostData& postData) const {
  if (uid != 0) postData.emplace_back("id", std::to_string(uid));
  const auto game = GameData::current();
  // Unlike "id", this field is sent even when there is no game or uuid, with an empty value.
  postData.emplace_back("guid", game ? game->uuid.value_or("") : std::string());
}
