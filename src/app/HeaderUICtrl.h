#pragma once
// The header of the common UI: the sequence and menu title windows and the button bar with the
// achievement button and its new mark.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "foundation/SingletoneBehaviour.h"
#include "foundation/UILayerName.h"
#include "savedata/IHeaderDisplay.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class IAchievementScreen;
class UIAnimator;
class UIButton;
class UICtrl;

class HeaderUICtrl : public SingletoneBehaviour<HeaderUICtrl>, public IHeaderDisplay {
  ENG_COMPONENT(HeaderUICtrl)

 public:
  static constexpr UILayerName UILayer_Achievement{"Achievement"};

  // Each acts on the instance when there is one.
  static void SetVisibility(bool visible);
  // Always hidden during the tutorial; showing plays the bar's open animation and refreshes the mark.
  static void SetVisibilityButtons(bool visible);
  static void SetSeqWinText(const std::string& text);
  static void SetMenuWinText(const std::string& text);
  static void SetVisibilitySeqWin(bool visible);
  static void SetVisibilityMenuWin(bool visible);
  static void UpdateAchievementNewMark();
  static void SetInteractableButtons(bool interactable);
  static void OpenWithAnim();
  static void CloseWithAnim();
  // Registers the achievement screen in a scene's layers (once per set), its node below the header.
  static void RegisterButtonsUI(UICtrl* uiCtrl);

  // Remembers the current layer as the one to return to, then changes to the achievement screen.
  void OnClickAchievement();
  void RefreshAchievementNewMark() override { UpdateAchievementNewMark(); }

  bool seqWinShown() const;
  bool menuWinShown() const;
  bool buttonsShown() const;
  const std::string& seqWinText() const;
  const std::string& menuWinText() const;

 protected:
  void OnCreated() override;
  void OnRemoved() override;

 private:
  eng::GameObject* _seqWin = nullptr;
  eng::Text* _seqWinText = nullptr;
  eng::GameObject* _menuWin = nullptr;
  eng::Text* _menuWinText = nullptr;
  UIAnimator* _winsUIAnimator = nullptr;
  eng::GameObject* _buttonsRoot = nullptr;
  std::vector<UIButton*> _buttons;
  UIAnimator* _buttonsUIAnimator = nullptr;
  eng::Image* _achivementNewMark = nullptr;
  std::shared_ptr<IAchievementScreen> _uiAchievement;
};
