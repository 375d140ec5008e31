#pragma once
// The PvP mode screen of the arena, in its least form until the PvP screens come: it only leads back
// to the top screen.
#include "app/UILayer.h"

namespace Areana {

class UIAreana_VsModeSelect : public UILayer {
 public:
  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  bool OnPushBackKey() override;

  void OnClickClose();
};

}  // namespace Areana
