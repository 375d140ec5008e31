/*
 * Finds the header's nodes when the component is created, hides them, and from then on switches
 * them through static calls that look up the single instance and do nothing when there is none.
 * Setting a window's text also shows that window. The achievement screen comes from a maker held
 * in a slot; RegisterButtonsUI hands it to a scene's UICtrl, and a click on the button later
 * changes to it by layer name, so registering has to come first.
 */
#include "app/HeaderUICtrl.h"

#include "app/IAchievementScreen.h"
#include "app/SceneCtrl.h"
#include "app/SceneSystem.h"
#include "app/UICtrl.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/UIEventExtension.h"
#include "savedata/AchievementData.h"
#include "savedata/GameData.h"
#include "ui/UIAnimator.h"
#include "ui/UIButton.h"

namespace {
// The text getters return references, so their fallback has to outlive the call; a temporary
// string would dangle.
const std::string kNoText;

// Accepts a missing node, and skips SetActive when the node is already in the wanted state.
void Show(eng::GameObject* go, bool visible) {
  if (go != nullptr && go->activeSelf() != visible) go->SetActive(visible);
}
bool Shown(const eng::GameObject* go) {
  return go != nullptr && go->activeSelf();
}
}  // namespace

void HeaderUICtrl::OnCreated() {
  SingletoneBehaviour::OnCreated();
  // Only the component that became the singleton takes the display slot, so a duplicate does not
  // install itself over it.
  if (instance() == this) IHeaderDisplay::slot().Install(this);
  if (eng::Transform* mover0 = Layout::Require(transform(), "Canvas/Mover0")) {
    _winsUIAnimator = mover0->gameObject()->GetComponent<UIAnimator>();
    if (eng::Transform* seq = Layout::Require(mover0, "seq_win")) {
      _seqWin = seq->gameObject();
      _seqWinText = Layout::Require<eng::Text>(seq, "title");
    }
    if (eng::Transform* menu = Layout::Require(mover0, "menu_win")) {
      _menuWin = menu->gameObject();
      _menuWinText = Layout::Require<eng::Text>(menu, "title");
    }
  }
  if (eng::Transform* mover1 = Layout::Require(transform(), "Canvas/Mover1")) {
    _buttonsRoot = mover1->gameObject();
    _buttonsUIAnimator = _buttonsRoot->GetComponent<UIAnimator>();
    if (auto* achievement = Layout::Require<UIButton>(mover1, "achievement_button")) {
      _buttons.push_back(achievement);
      UIEventExtension::SetListener(achievement->onClick(),
                                    eng::Delegate<void()>::Bind<&HeaderUICtrl::OnClickAchievement>(this));
      _achivementNewMark = Layout::Require<eng::Image>(achievement->transform(), "NewMark");
      if (auto* label = Layout::Require<eng::Text>(achievement->transform(), "Label"))
        label->text(LTX::AchievementUI_Title());
    }
  }
  if (_winsUIAnimator != nullptr) _winsUIAnimator->Initialize();
  if (_buttonsUIAnimator != nullptr) _buttonsUIAnimator->Initialize();
  if (_achivementNewMark != nullptr) _achivementNewMark->gameObject()->SetActive(false);
  // The slot is read once, here: a maker registered later is not picked up. With none,
  // _uiAchievement stays null, which RegisterButtonsUI and OnClickAchievement both test for.
  const IAchievementScreen::Maker* maker = IAchievementScreen::Maker::slot().current();
  _uiAchievement = maker != nullptr ? maker->Make() : nullptr;
  Show(_seqWin, false);
  Show(_menuWin, false);
  Show(_buttonsRoot, false);
}

void HeaderUICtrl::OnRemoved() {
  IHeaderDisplay::slot().Uninstall(this);
  SingletoneBehaviour::OnRemoved();
}

// Covers the two title windows only; the button bar is switched through SetVisibilityButtons,
// which applies the tutorial rule.
void HeaderUICtrl::SetVisibility(bool visible) {
  SetVisibilitySeqWin(visible);
  SetVisibilityMenuWin(visible);
}

void HeaderUICtrl::SetVisibilityButtons(bool visible) {
  HeaderUICtrl* self = instance();
  if (self == nullptr) return;
  const auto game = GameData::current();
  // The tutorial overrides the request, so asking to show the bar then hides one that was already
  // visible and returns before the animation.
  if (game && game->IsInTutorial()) visible = false;
  Show(self->_buttonsRoot, visible);
  if (!visible) return;
  if (self->_buttonsUIAnimator != nullptr) self->_buttonsUIAnimator->Open();
  UpdateAchievementNewMark();
}

void HeaderUICtrl::SetSeqWinText(const std::string& text) {
  HeaderUICtrl* self = instance();
  if (self == nullptr) return;
  if (self->_seqWinText != nullptr) self->_seqWinText->text(text);
  Show(self->_seqWin, true);
}

void HeaderUICtrl::SetMenuWinText(const std::string& text) {
  HeaderUICtrl* self = instance();
  if (self == nullptr) return;
  if (self->_menuWinText != nullptr) self->_menuWinText->text(text);
  Show(self->_menuWin, true);
}

void HeaderUICtrl::SetVisibilitySeqWin(bool visible) {
  if (HeaderUICtrl* self = instance()) Show(self->_seqWin, visible);
}

void HeaderUICtrl::SetVisibilityMenuWin(bool visible) {
  if (HeaderUICtrl* self = instance()) Show(self->_menuWin, visible);
}

void HeaderUICtrl::UpdateAchievementNewMark() {
  HeaderUICtrl* self = instance();
  if (self == nullptr || self->_achivementNewMark == nullptr) return;
  const auto game = GameData::current();
  // When the game data or its achievement data is absent, the mark is switched off rather than
  // left as it was.
  const bool mark = game && game->achievementData && game->achievementData->newMark;
  self->_achivementNewMark->gameObject()->SetActive(mark);
}

void HeaderUICtrl::SetInteractableButtons(bool interactable) {
  if (HeaderUICtrl* self = instance()) {
    for (UIButton* button : self->_buttons) button->interactable(interactable);
  }
}

void HeaderUICtrl::OpenWithAnim() {
  HeaderUICtrl* self = instance();
  if (self == nullptr) return;
  if (self->_winsUIAnimator != nullptr) self->_winsUIAnimator->Open();
  if (self->_buttonsUIAnimator != nullptr) self->_buttonsUIAnimator->Open();
}

void HeaderUICtrl::CloseWithAnim() {
  HeaderUICtrl* self = instance();
  if (self == nullptr) return;
  if (self->_winsUIAnimator != nullptr) self->_winsUIAnimator->Close();
  if (self->_buttonsUIAnimator != nullptr) self->_buttonsUIAnimator->Close();
}

void HeaderUICtrl::RegisterButtonsUI(UICtrl* uiCtrl) {
  HeaderUICtrl* self = instance();
  if (self == nullptr || uiCtrl == nullptr || self->_uiAchievement == nullptr) return;
  // The header keeps its own shared pointer, so the same screen object can be registered with one
  // scene's layers after another.
  uiCtrl->Register(UILayer_Achievement, self->_uiAchievement, self->transform());
}

void HeaderUICtrl::OnClickAchievement() {
  SceneCtrl* ctrl = SceneSystem::GetCurrent<SceneCtrl>();
  if (ctrl == nullptr || ctrl->uiCtrl() == nullptr) return;
  UILayer* current = ctrl->uiCtrl()->currentLayer();
  // The current layer's name has to be taken before Change replaces that layer. Having no current
  // layer gives an empty name.
  if (_uiAchievement != nullptr) _uiAchievement->SetToBeBackLayer(current ? current->layerName() : std::string());
  ctrl->uiCtrl()->Change(UILayer_Achievement);
}

bool HeaderUICtrl::seqWinShown() const {
  return Shown(_seqWin);
}
bool HeaderUICtrl::menuWinShown() const {
  return Shown(_menuWin);
}
bool HeaderUICtrl::buttonsShown() const {
  return Shown(_buttonsRoot);
}
const std::string& HeaderUICtrl::seqWinText() const {
  return _seqWinText ? _seqWinText->text() : kNoText;
}
const std::string& HeaderUICtrl::menuWinText() const {
  return _menuWinText ? _menuWinText->text() : kNoText;
}
