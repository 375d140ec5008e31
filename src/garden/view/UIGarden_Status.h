#pragma once
// The garden's layer "Status": the status view of the current dragon.
#include "app/UILayer.h"
#include "app/UIModule_StatusView.h"

namespace Garden {

class UIGarden_Status : public UILayer {
 public:
  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  bool OnPushBackKey() override;
  void OnClickClose();

  UIModule_StatusView& statusView() { return _statusView; }

 private:
  UIModule_StatusView _statusView;
};

}  // namespace Garden
