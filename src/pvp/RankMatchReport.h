#pragma once
// What a rank match's report does to the player's PvP record: the server's answer taken in (or its
// state read after it lost the match), the rank rewards that fall due once each, and the star
// panel's remark.
#include <cstdint>
#include <string>
#include <vector>

#include "pvp/APIFinishMatch.h"
#include "savedata/PvPData.h"

namespace PvP {

class RankMatchReport {
 public:
  // The standing before and after an answered report.
  struct Change {
    int32_t oldRank = 0;
    int32_t oldStar = 0;
    int32_t oldMaxStar = 0;  // the old rank's track length
    int32_t newMaxStar = 0;
    bool rankUp = false;
    bool rankDown = false;
  };
  // The server's standing as "getdata" gives it.
  struct ServerState {
    int32_t rank = 0;
    int32_t star = 0;
    int32_t conWin = 0;
    int64_t totalBp = 0;
    int32_t matchId = 0;
  };
  // One rank reward to pay: the rank whose reward it is and the text of its window.
  struct Reward {
    int32_t rank = 0;
    std::string message;
  };
  enum class StarPanel { RankUp, Get, RankDown, Lose };

  // Takes in the answer of a finished match; the open match is closed and its outcome forgotten.
  static Change ApplyFinish(PvPData& pvp, const APIFinishMatch::Response& reply);
  // Takes the server's standing as it is; gives the battle points gained by it.
  static int64_t ApplyServerState(PvPData& pvp, const ServerState& state);
  // The rank rewards now due, in rank order, marked as paid: each rank passed once, and the top
  // rank's reward once its track is full.
  static std::vector<Reward> TakeRankRewards(PvPData& pvp, int32_t star, int32_t maxStar);
  static StarPanel PanelOf(const APIFinishMatch::Response& reply, const Change& change);
  // The remark of a gain: the streak's form from two wins on, and what a full track means.
  static std::string GetText(int32_t oldStar, int32_t newStar, int32_t getStar, int32_t maxStar, int32_t conWin,
                             bool canRankUp);
  static std::string LoseText(int32_t oldStar, int32_t newStar, int32_t loseStar, bool canRankDown);
  // A rank's title; the number for a rank outside the titles.
  static std::string RankTitle(int32_t rank);
};

}  // namespace PvP
