#pragma once
// The garden's layer "ContractNameInput": the new dragon's name, then the contract's bookkeeping, the
// one save of the whole contract and the garden entered again.
#include "app/UILayer.h"
#include "engine/core/Routine.h"
#include "ui/ButtonProxy.h"

namespace eng {
class InputField;
}

namespace Garden {

class UIGarden_ContractNameInput : public UILayer {
 public:
  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;

  void OnClickDeciede();

 private:
  eng::Routine CoClickDecide();

  eng::InputField* _inputField = nullptr;
  ButtonProxy _decideButton;
  bool _deciding = false;
};

}  // namespace Garden
