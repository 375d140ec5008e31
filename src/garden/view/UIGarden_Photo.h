#pragma once
// The garden's layer "Photo": a card of the current dragon over the garden; the shutter writes the
// whole screen as "photo.png" into the temporary cache folder, freezes the garden, flashes and offers
// the share sheet. Two states: ready (may be left) and taken (the share question; No returns).
#include <array>
#include <string>

#include "app/UILayer.h"
#include "app/UIModule_StatusView.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Routine.h"
#include "ui/ButtonProxy.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace Garden {

class UIGarden_Photo : public UILayer {
 public:
  struct StartParam {
    bool fromBye = false;
  };
  static inline eng::ProcessStatic<StartParam> startParam{};

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

  void OnClickShutter();
  void OnClickClose();
  void OnClickYes();
  void OnClickNo();
  void SetupToReady();
  static std::string ScreenShotPath();
  bool canClose() const { return _canClose; }

 private:
  eng::Routine CoClickShutter();
  void SetupCard();

  ButtonProxy shutterButton;
  ButtonProxy closeButton;
  ButtonProxy yesButton;
  ButtonProxy noButton;
  eng::Text* nameText = nullptr;
  eng::Image* rankIcon = nullptr;
  eng::Text* dateText = nullptr;
  std::array<UIModule_StatusView::GuageItem, 6> guageItems{};
  std::array<UIModule_StatusView::SkillItem, 4> abilityItems{};
  std::array<UIModule_StatusView::SkillItem, 3> specialItems{};
  bool _canClose = true;
};

}  // namespace Garden
