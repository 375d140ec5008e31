#pragma once
// The player's PvP state.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "savedata/SaveFormat.h"

class PvPData {
 public:
  // Form fields in the order they are sent.
  using PostData = std::vector<std::pair<std::string, std::string>>;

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

  int32_t battlePoint() const { return static_cast<int32_t>(totalBp - consumedBp); }
  // False, and nothing spent, when fewer points are left.
  bool ConsumeBP(int32_t bp);
  // The fields every PvP request starts from: "id" once the server gave one, and "guid".
  void SetBasicPostData(PostData& postData) const;
};

void Serialize(SaveWriter& w, const PvPData& v);
void Deserialize(const SaveNode& n, PvPData& v);
