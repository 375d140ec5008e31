#pragma once
// The lottery entry of the PvP screens: the battle points held and the price of one and of ten
// draws; each draw button can be pressed only when the points suffice, and starts the battle-point
// lottery scene.
#include "app/UILayer.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace Areana {

class UIAreana_VsGacha : public UILayer {
 public:
  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  bool OnPushBackKey() override;

  void OnClickOneButton();
  void OnClickTenButton();
  void OnClickClose();

 private:
  void Draw(int32_t lotteryNum);

  ButtonProxy _oneButton;
  ButtonProxy _tenButton;
  eng::Text* _bpValueText = nullptr;
};

}  // namespace Areana
