#pragma once
// "upload": the player's own team record. The first reply that names the player's own guid gives the
// player's user id, which is kept for good.
#include "pvp/APIBase.h"

namespace PvP {

class APIUpload final : public APIBase {
 public:
  APIUpload();

 protected:
  std::string apiPath() const override { return "upload"; }
  PvPData::PostData MakePostData() override;

 private:
  void HandleResponse();
};

}  // namespace PvP
