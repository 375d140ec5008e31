#pragma once
// The garden's home screen: the seven menu buttons, the early-farewell confirmations, the countdown to
// the time treasure box, and the version check and garden tutorial at each opening.
#include "app/UILayer.h"
#include "engine/core/Routine.h"
#include "garden/view/GardenCtrl.h"

namespace eng {
class Text;
}

namespace Garden {

class UIGarden_Default : public UILayer {
 public:
  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

  void OnClickStatus() { ChangeUI(GardenCtrl::LayerStatus); }
  void OnClickBreeder() { ChangeUI(GardenCtrl::LayerBreeder); }
  void OnClickItem() { ChangeUI(GardenCtrl::LayerInventory); }
  void OnClickShop() { ChangeUI(GardenCtrl::LayerShop); }
  void OnClickEquip() { ChangeUI(GardenCtrl::LayerEquip); }
  void OnClickPhoto() { ChangeUI(GardenCtrl::LayerPhoto); }
  void OnClickBye();

 private:
  eng::Routine CoOpen();
  eng::Routine CoUpdateTimeTreasureBox();
  eng::Routine CoClickBye();

  eng::GameObject* breederNewMark = nullptr;
  eng::GameObject* shopNewMark = nullptr;
  eng::GameObject* treasureBoxTimeRoot = nullptr;
  eng::Text* treasureBoxTimeText = nullptr;
};

}  // namespace Garden
