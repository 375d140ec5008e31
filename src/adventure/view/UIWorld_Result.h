#pragma once
// The title card before an adventure's results: one button that goes on to them.
#include "app/UILayer.h"

namespace World {

class UIWorld_Result : public UILayer {
 public:
  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override {}
  bool OnPushBackKey() override;

  void OnClickConfirm();
};

}  // namespace World
