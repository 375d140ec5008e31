#pragma once
// "getmatchid": the player's open match id as the server keeps it.
#include "pvp/APIBase.h"

namespace PvP {

class APIGetMatchID final : public APIBase {
 public:
  // 0 before a successful reply.
  int32_t responseMatchId() const { return isSucceeded() ? body().GetInt("match_id") : 0; }

 protected:
  std::string apiPath() const override { return "getmatchid"; }
  PvPData::PostData MakePostData() override { return MakeBasicPostData(); }
};

}  // namespace PvP
