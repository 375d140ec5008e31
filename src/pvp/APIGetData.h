#pragma once
// "getdata": the player's PvP standing as the server keeps it; the getters read the reply anew.
#include <vector>

#include "pvp/APIBase.h"

namespace PvP {

class APIGetData final : public APIBase {
 public:
  // A reply whose table is not a list of numbers fails the request while it is handled.
  APIGetData() {
    onSuccess.Add([this] { rankupStarTable(); });
  }

  // Each reads the successful reply's body; 0 or empty before one.
  int32_t rank() const;
  int32_t star() const;
  int32_t conWin() const;
  int64_t totalBp() const;
  int32_t matchId() const;
  std::vector<int32_t> rankupStarTable() const;
  // The table's entry at the rank; 0 at or past its end.
  int32_t GetRankupStar(int32_t rank) const;

 protected:
  std::string apiPath() const override { return "getdata"; }
  PvPData::PostData MakePostData() override { return MakeBasicPostData(); }

 private:
  int32_t Int(std::string_view key) const;
};

}  // namespace PvP
