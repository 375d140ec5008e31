#pragma once
// The result's first screen: the dragon's pose for the outcome, the reward dialog of an arena,
// championship or ex-arena win, and the medals for wins and for a huge hit.
#include "app/UILayer.h"
#include "engine/core/Routine.h"

namespace Result {

class UIResult_Default : public UILayer {
 public:
  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* /*root*/) override {}
  void OnOpen() override;
  bool OnPushBackKey() override;

  bool backKeyPressed() const { return _backKeyPressed; }

 private:
  eng::Routine CoOpen();
  eng::Routine CoAreanaReward();
  eng::Routine CoExAreanaReward();

  bool _backKeyPressed = false;
};

}  // namespace Result
