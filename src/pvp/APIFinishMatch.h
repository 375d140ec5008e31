#pragma once
// "finishmatch": the outcome of the open rank match; the reply is the player's new standing.
#include <vector>

#include "pvp/APIBase.h"
#include "pvp/PvPSystem.h"

namespace PvP {

class APIFinishMatch final : public APIBase {
 public:
  struct Response {
    int32_t star = 0;
    int32_t starGet = 0;
    int32_t rank = 0;
    int32_t bpGet = 0;
    bool starAchieved = false;
    std::vector<int32_t> rankupStarTable;
    int32_t conWin = 0;

    // The table's entry at the rank; 0 at or past its end.
    int32_t GetRankupStar(int32_t rank) const;
  };

  explicit APIFinishMatch(PvPSystem::MatchResult matchResult) : _matchResult(matchResult) {
    onSuccess.Add([this] { _response = ReadResponse(body()); });
  }

  // The standing of a successful reply; empty otherwise.
  const Response& GetResponse() const { return _response; }

 protected:
  std::string apiPath() const override { return "finishmatch"; }
  PvPData::PostData MakePostData() override;

 private:
  // Read while the reply is handled, so a malformed reply fails the request instead of its reader.
  static Response ReadResponse(const Network::DataDict& body);

  PvPSystem::MatchResult _matchResult;
  Response _response;
};

}  // namespace PvP
