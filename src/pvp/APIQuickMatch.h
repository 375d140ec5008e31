#pragma once
// "quickmatch": the team of a given opponent, or of any; nothing opens on the server and nothing
// is saved.
#include "pvp/APIMatchBase.h"

namespace PvP {

class APIQuickMatch final : public APIMatchBase {
 public:
  struct ResponseBody : Opponent {
    using Opponent::Opponent;
    // "userId:{0}, playerData:{1}".
    std::string ToString() const;
  };

  // 0 asks for any opponent.
  explicit APIQuickMatch(int32_t matchingUserId);

 protected:
  std::string apiPath() const override { return "quickmatch"; }
  PvPData::PostData MakePostData() override;

 private:
  void HandleResponse();

  int32_t _matchingUserId;
};

}  // namespace PvP
