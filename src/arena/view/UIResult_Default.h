#pragma once
// The result's first screen: the dragon's pose for the outcome, the reward dialog of an arena,
// championship or ex-arena win or the rank match's report, and the medals for wins and for a huge hit.
#include <cstdint>
#include <memory>
#include <string>

#include "app/UILayer.h"
#include "arena/view/PvPStarPanel.h"
#include "engine/core/Routine.h"

namespace PvP {
class APIBase;
}

namespace Result {

class UIResult_Default : public UILayer {
 public:
  UIResult_Default();
  ~UIResult_Default() override;

  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

  bool backKeyPressed() const { return _backKeyPressed; }
  const PvPStarPanel& starPanel() const { return _starPanel; }

 private:
  eng::Routine CoOpen();
  eng::Routine CoAreanaReward();
  eng::Routine CoExAreanaReward();
  // The rank match's report (UIResult_DefaultPvP.cpp).
  eng::Routine CoUpdatePvP();
  eng::Routine CoUpdatePvP_ApiGetData();
  eng::Routine CoUpdatePvP_GetRankupReward(int32_t star, int32_t maxStar);
  eng::Routine CoGetReward(int32_t rank, std::string message);
  eng::Routine CoUpdatePvP_GetBp(int64_t bpGet);
  // Starts the request and waits while it runs; the layer's closing disposes of one still running.
  eng::Routine CoRun(std::unique_ptr<PvP::APIBase> api);

  PvPStarPanel _starPanel;
  std::unique_ptr<PvP::APIBase> _api;
  bool _backKeyPressed = false;
};

}  // namespace Result
