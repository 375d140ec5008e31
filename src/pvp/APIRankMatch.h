#pragma once
// "rankmatch": an opponent of similar rank and the id of the match the server opens; the match id is
// saved at once, before the battle starts.
#include "pvp/APIMatchBase.h"

namespace PvP {

class APIRankMatch final : public APIMatchBase {
 public:
  struct ResponseBody : Opponent {
    int32_t matchId = 0;

    explicit ResponseBody(const Network::DataDict& body);
    // "userId:{0}, rank:{1}, matchId:{2}, playerData:{3}".
    std::string ToString() const;
  };

  APIRankMatch();

 protected:
  std::string apiPath() const override { return "rankmatch"; }
  PvPData::PostData MakePostData() override { return MakeBasicPostData(); }

 private:
  void HandleResponse();
};

}  // namespace PvP
