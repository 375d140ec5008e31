#pragma once
// The player's PvP state.
#include <cstdint>

#include "savedata/SaveFormat.h"

class PvPData {
 public:
  int32_t uid = 0;
  int32_t rank = 0;
  int32_t nextRewardRank = 0;
  int32_t star = 0;
  int32_t conWin = 0;
  int64_t totalBp = 0;
  int64_t consumedBp = 0;
  int32_t matchId = 0;
  bool isSavedBattleResult = false;
  bool lastMatchResult = false;
};

void Serialize(SaveWriter& w, const PvPData& v);
void Deserialize(const SaveNode& n, PvPData& v);
