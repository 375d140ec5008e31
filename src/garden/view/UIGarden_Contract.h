#pragma once
// The garden's layer "Contract": the navigator's introduction to a new contract and its Next button.
#include "app/UILayer.h"
#include "engine/core/Routine.h"
#include "ui/ButtonProxy.h"

namespace Garden {

class UIGarden_Contract : public UILayer {
 public:
  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;

 private:
  eng::Routine CoOpen();

  ButtonProxy _nextButton;
};

}  // namespace Garden
