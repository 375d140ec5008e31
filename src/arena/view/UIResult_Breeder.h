#pragma once
// The result's breeder screen: the experience of the battle, won or lost, with the breeder's level-ups.
#include "app/UILayer.h"
#include "engine/core/Routine.h"

namespace Result {

class UIResult_Breeder : public UILayer {
 public:
  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* /*root*/) override {}
  void OnOpen() override { StartCoroutine(CoOpen()); }

 private:
  eng::Routine CoOpen();
};

}  // namespace Result
