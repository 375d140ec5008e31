#pragma once
// The footer of the common UI: the breeder level with its gauge, the money with its count-up, the
// contract turns in a two-text loop, and the four menu buttons with their marks.
#include <array>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/ComponentType.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/RoutineTask.h"
#include "foundation/FooterMenu.h"
#include "foundation/SingletoneBehaviour.h"
#include "savedata/IFooterDisplay.h"
#include "ui/ButtonProxy.h"

namespace eng {
class Image;
class Sprite;
class Text;
}  // namespace eng
class UIAnimator;
class UIButton;
enum class SceneName : int32_t;

class FooterUICtrl : public SingletoneBehaviour<FooterUICtrl>, public IFooterDisplay {
  ENG_COMPONENT(FooterUICtrl)

 public:
  // Silences the money count-up sound (set for a while through MuteMoneyCountUpSEScope).
  static inline eng::ProcessStatic<bool> muteMoneyCountUpSE{false};
  static constexpr float kMoneyCountUpSeconds = 0.8f;

  // The static forms act on the instance when there is one.
  static void SetVisibility(bool visible);
  static void OpenWithAnim();
  static void CloseWithAnim();
  static void SetActiveSceneButton(FooterMenu menu);
  static void UpdateTurnDisplay();
  static void UpdateAll();

  void UpdateBLevelDisplay();
  void UpdateMoneyDisplay(bool withAnimation) override;
  void RefreshTurnDisplay() override { UpdateTurnDisplay(); }
  void SetMenuExclamation(FooterMenu bits, bool active) override;
  FooterMenu GetActiveMenuExclamation() const;
  void SetInteractable(FooterMenu bits);
  UIButton* GetMenuButton(FooterMenu menu) const;
  FooterMenu activeMenu() const { return _activeMenu; }

  const std::string& moneyText() const;
  const std::string& levelText() const;
  const std::string& turnText() const;
  bool isShown() const;

  void OnClickGardenButton();
  void OnClickAdventureButton();
  void OnClickBattleButton();
  void OnClickMISCButton();

  void Fields(eng::FieldVisitor& f) override;

 protected:
  void OnCreated() override;
  void OnRemoved() override;
  void OnSystemReady() override { UpdateAll(); }

 private:
  static void ChangeTo(SceneName target);
  eng::Routine CoCountUpSE();
  void SetMoneyText(float value);

  eng::GameObject* _root = nullptr;
  eng::Text* _breederLevelText = nullptr;
  eng::Image* _breederLevelGuage = nullptr;
  eng::Text* _moneyText = nullptr;
  eng::Text* _turnText = nullptr;
  eng::Tween _moneyCountUp;
  eng::Coroutine _countUpSE;
  eng::Sequence _turnTextSeq;
  std::string _turnTextStr1;
  std::string _turnTextStr2;
  std::array<ButtonProxy, 4> _menuButtons;
  std::array<eng::Image*, 4> _menuExlamMarks{};
  std::array<eng::Sprite*, 4> _nonActiveSceneButtonSprites{};
  std::vector<eng::Sprite*> _activeSceneButtonSprites;
  UIAnimator* _uiAnimator = nullptr;
  FooterMenu _activeMenu = FooterMenu::_None;
};
