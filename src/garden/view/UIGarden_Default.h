#pragma once
// The garden's home screen: the seven menu buttons, the early-farewell confirmations, the countdown to
// the time treasure box, and the version check and garden tutorial at each opening.
#include "app/UILayer.h"
#include "engine/core/Routine.h"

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

  void OnClickStatus() { ChangeUI("Status"); }
  void OnClickBreeder() { ChangeUI("Breeder"); }
  void OnClickItem() { ChangeUI("Inventory"); }
  void OnClickShop() { ChangeUI("Shop"); }
  void OnClickEquip() { ChangeUI("Equip"); }
  void OnClickPhoto() { ChangeUI("Photo"); }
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
