#pragma once
// The arena's top screen: the entries to the solo arena, the championship, the ex-arena and PvP, their
// new marks and unlock notices, the store-review question and the auto-battle toggle.
#include "app/UILayer.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Routine.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class Text;
class Toggle;
class Transform;
}  // namespace eng

namespace Areana {

class UIAreana_Default : public UILayer {
 public:
  // Ask for a store review the next time the screen opens.
  static bool& requireReviewSuggestion() { return *_requireReviewSuggestion; }

  bool IsEnableTouchRect() const override { return _doneCoOpen && defaultLayer(); }
  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

  bool doneCoOpen() const { return _doneCoOpen; }

 private:
  eng::Routine CoOpen();
  eng::Routine CoTurnGear();
  void OnClickAreana();
  void OnClickChampionship();
  void OnClickPvP();
  void OnClickExAreana();
  void OnToggleAutoBattle(bool on);
  void RefreshAutoBattle();
  void SetButtonsActive(bool active);

  ButtonProxy _areanaButton, _championshipButton, _pvpButton, _exAreanaButton;
  eng::GameObject* _areanaButtonExclam = nullptr;
  eng::GameObject* _championshipButtonExclam = nullptr;
  eng::GameObject* _exAreanaExclam = nullptr;
  eng::GameObject* _autoBattleButtonRoot = nullptr;
  eng::Toggle* _autoBattleToggle = nullptr;
  eng::Text* _autoBattleText = nullptr;
  eng::Transform* _autoBattleGearTrans = nullptr;
  eng::Coroutine _gearTurn;
  bool _doneCoOpen = false;

  static eng::ProcessStatic<bool> _requireReviewSuggestion;
};

}  // namespace Areana
