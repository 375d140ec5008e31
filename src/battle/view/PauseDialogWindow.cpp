/*
 * Wires the dialog to its scene nodes once and then reuses it for each opening. OpenYesNo stores
 * the texts, fighters, rods and callbacks and shows the panel, ChangeWindow fills and shows one
 * page at a time, and Answer records the choice, closes the dialog and runs the matching callback.
 * The static functions reach the component through instance() and do nothing much without one.
 * Pages and rod windows keep a pointer to the dialog, through which a selection on one clears the
 * cursors of the others.
 */
#include "battle/view/PauseDialogWindow.h"

#include <utility>

#include "app/InfoMessageUICtrl.h"
#include "app/SideBySideSkillWindow.h"
#include "app/SideBySideStatusWindow.h"
#include "app/SpriteAtlas.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/SoundEffectPlayer.h"
#include "masterdata/Rod.h"
#include "savedata/DragonData.h"
#include "ui/SwipeScrollPanel.h"
#include "ui/UIButton.h"

namespace Battle {

namespace {
// Accepts null, so callers need not test for nodes that the layout lacks.
void Show(eng::GameObject* go, bool on) {
  if (go != nullptr) go->SetActive(on);
}

eng::Text* FirstText(eng::Transform* node) {
  return node != nullptr ? node->gameObject()->GetComponentInChildren<eng::Text>(true) : nullptr;
}

void SetText(eng::Text* text, const std::string& value) {
  if (text != nullptr) text->text(value);
}

// With no dragon, or one without a name, the line stops after the slash: player "A" gives "A / ".
std::string NameLine(const std::string& player, const std::shared_ptr<DragonData>& dragon) {
  const std::string dragonName = dragon != nullptr && dragon->name ? *dragon->name : std::string();
  return eng::sys::Format("{0} / {1}", player, dragonName);
}

void BindClick(eng::Transform* node, eng::Delegate<void()> action) {
  if (node == nullptr) return;
  if (auto* button = node->gameObject()->GetComponent<UIButton>()) {
    // Old listeners go first, so binding a node again replaces its action instead of adding a
    // second one.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
  } else {
    Layout::Missing(node, "UIButton");
  }
}
}  // namespace

// ---- Page ----

void PauseDialogWindow::Page::Initialize(PauseDialogWindow* owner, eng::Transform* root,
                                         std::unique_ptr<UI::SideBySide::Window> left,
                                         std::unique_ptr<UI::SideBySide::Window> right) {
  _owner = owner;
  _left = std::move(left);
  _right = std::move(right);
  if (root == nullptr) return;
  _root = root->gameObject();
  _left->Initialize(Layout::Require(root, "Left"), this);
  _right->Initialize(Layout::Require(root, "Right"), this);
  if (auto* swipe = Layout::Require<SwipeScrollPanel>(root, "SwipePanel")) {
    // Swiping left pulls the next page in, so it acts as the right arrow, and swiping right as the
    // left one.
    swipe->OnDetectSwipeLeft.Add([owner](const eng::TouchFinger&) { owner->OnClickRightArrow(); });
    swipe->OnDetectSwipeRight.Add([owner](const eng::TouchFinger&) { owner->OnClickLeftArrow(); });
  }
}

bool PauseDialogWindow::Page::isActive() const {
  return _root != nullptr && _root->activeSelf();
}

void PauseDialogWindow::Page::UnsetCursor() {
  // The base resets the page's own cursor, then the dialog hides the rods' cursors. UnsetRodCursor
  // does not call back into the pages, so the two resets cannot loop.
  UI::SideBySide::Page::UnsetCursor();
  if (_owner != nullptr) _owner->UnsetRodCursor();
}

// ---- RodWindow ----

void PauseDialogWindow::RodWindow::Initialize(PauseDialogWindow* owner, eng::Transform* node) {
  _owner = owner;
  if (node == nullptr) return;
  _root = node->gameObject();
  if (eng::Transform* cursor = Layout::Require(node, "Cursor")) _cursor = cursor->gameObject();
  _icon = Layout::Require<eng::Image>(node, "Icon");
  _label = Layout::Require<eng::Text>(node, "Label");
  // The click is bound to this object's address, so a RodWindow must not move after Initialize. As
  // a direct member of the dialog it stays in place.
  BindClick(Layout::Require(node, "Base"), eng::Delegate<void()>::Bind<&RodWindow::OnClick>(this));
}

void PauseDialogWindow::RodWindow::Open(std::shared_ptr<Inventory::Rod> rod) {
  _rodData = std::move(rod);
  // A cursor left on from an earlier opening would mark a rod nobody has selected this time.
  Show(_cursor, false);
  const MasterData::Rod* row = _rodData != nullptr ? _rodData->mstRod() : nullptr;
  if (_icon != nullptr && row != nullptr) {
    SpriteAtlas* atlas = SpriteManager::GetOrLoadAtlas(SpriteAtlasID::IconsP);
    _icon->sprite(atlas != nullptr ? atlas->GetSprite(row->iconName()) : nullptr);
    _icon->SetNativeSize();
  }
  SetText(_label, row != nullptr ? row->name().current : std::string());
}

void PauseDialogWindow::RodWindow::SetActive(bool on) {
  Show(_root, on);
}

bool PauseDialogWindow::RodWindow::isActive() const {
  return _root != nullptr && _root->activeSelf();
}

void PauseDialogWindow::RodWindow::UnsetCursor() {
  Show(_cursor, false);
}

bool PauseDialogWindow::RodWindow::cursorOn() const {
  return _cursor != nullptr && _cursor->activeSelf();
}

const std::string& PauseDialogWindow::RodWindow::label() const {
  // The function returns a reference, so the empty result needs a string that outlives the call.
  static const std::string kEmpty;
  return _label != nullptr ? _label->text() : kEmpty;
}

void PauseDialogWindow::RodWindow::OnClick() {
  if (_rodData == nullptr) return;
  if (_owner != nullptr) {
    // Other selections are cleared before this cursor is shown below. The order matters, because
    // UnsetRodCursor hides this window's cursor as well.
    _owner->UnsetPagesCursor();
    _owner->UnsetRodCursor();
  }
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) {
    info->Display(InfoMessageWindowType::Battle, _rodData->helpText(), InfoMessageSpeeker::Nav05);
  }
  Show(_cursor, true);
}

// ---- PauseDialogWindow ----

void PauseDialogWindow::OnSystemReady() {
  eng::Transform* panel = Layout::Require(transform(), "Panel");
  if (panel == nullptr) return;
  // Set only when the panel exists: OpenYesNo and isOpen read a null _root as a dialog that was
  // not built.
  _root = panel->gameObject();
  if (eng::Transform* yes = Layout::Require(panel, "YesButton")) {
    _yesButton = ButtonProxy(yes->gameObject(), eng::Delegate<void()>::Bind<&PauseDialogWindow::OnClickYes>(this));
    _yesButtonText = FirstText(yes);
  }
  if (eng::Transform* no = Layout::Require(panel, "NoButton")) {
    _noButton = ButtonProxy(no->gameObject(), eng::Delegate<void()>::Bind<&PauseDialogWindow::OnClickNo>(this));
    _noButtonText = FirstText(no);
  }
  using namespace UI::SideBySide;
  const auto battleWindow = InfoMessageWindowType::Battle;
  _pages[0].Initialize(this, Layout::Require(panel, "Win0"), std::make_unique<StatusWindow>(),
                       std::make_unique<StatusWindow>());
  _pages[1].Initialize(this, Layout::Require(panel, "Win1"), std::make_unique<AbilityWindow>(battleWindow),
                       std::make_unique<AbilityWindow>(battleWindow));
  _pages[2].Initialize(this, Layout::Require(panel, "Win2"), std::make_unique<SpecialWindow>(battleWindow),
                       std::make_unique<SpecialWindow>(battleWindow));
  _leftRodWin.Initialize(this, Layout::Require(panel, "Rod/Left"));
  _rightRodWin.Initialize(this, Layout::Require(panel, "Rod/Right"));
  _leftRodWin.otherSide = &_rightRodWin;
  _rightRodWin.otherSide = &_leftRodWin;
  BindClick(Layout::RequireRecursive(panel, "LeftArrow"),
            eng::Delegate<void()>::Bind<&PauseDialogWindow::OnClickLeftArrow>(this));
  BindClick(Layout::RequireRecursive(panel, "RightArrow"),
            eng::Delegate<void()>::Bind<&PauseDialogWindow::OnClickRightArrow>(this));
  _leftPlayerNameText = Layout::Require<eng::Text>(panel, "PlayerNames/Left");
  _rightPlayerNameText = Layout::Require<eng::Text>(panel, "PlayerNames/Right");
  // The dialog starts closed, whatever state the panel had in the layout.
  Show(_root, false);
}

void PauseDialogWindow::OnRemoved() {
  // The component can be removed while the dialog is open, so the back key is released before the
  // base class cleans up. If the dialog was already closed, the flag makes this a no-op.
  OnClose();
  SingletoneBehaviour::OnRemoved();
}

void PauseDialogWindow::OpenYesNo(const std::string& leftPlayerName, const std::string& rightPlayerName,
                                  std::shared_ptr<DragonData> leftDragon, std::shared_ptr<DragonData> rightDragon,
                                  std::shared_ptr<Inventory::Rod> leftRod, std::shared_ptr<Inventory::Rod> rightRod,
                                  Callback yesCallback, Callback noCallback) {
  PauseDialogWindow* self = instance();
  if (self == nullptr || self->_root == nullptr) {
    eng::Log::Warning("[PauseDialogWindow.OpenYesNo] the dialog is not built");
    return;
  }
  SetText(self->_leftPlayerNameText, NameLine(leftPlayerName, leftDragon));
  SetText(self->_rightPlayerNameText, NameLine(rightPlayerName, rightDragon));
  SetText(self->_yesButtonText, LTX::Battle_PauseDialog_Yes());
  SetText(self->_noButtonText, LTX::Battle_PauseDialog_No());
  self->_yesCallback = std::move(yesCallback);
  self->_noCallback = std::move(noCallback);
  Show(self->_root, true);
  // Reopens the way for an answer, since Answer ignores calls while a result is set.
  self->_result = Result::None;
  self->_leftDragon = std::move(leftDragon);
  self->_rightDragon = std::move(rightDragon);
  self->_leftRod = std::move(leftRod);
  self->_rightRod = std::move(rightRod);
  // Comes last because it opens the first page and the rod windows from the dragons and rods
  // stored just above.
  self->OnOpen();
}

PauseDialogWindow::Result PauseDialogWindow::result() {
  const PauseDialogWindow* self = instance();
  return self != nullptr ? self->_result : Result::None;
}

bool PauseDialogWindow::isOpen() {
  const PauseDialogWindow* self = instance();
  return self != nullptr && self->_root != nullptr && self->_root->activeSelf();
}

// Closes without answering: neither callback runs, and _result stays as it was, so result() can
// still be read after an answer has closed the dialog.
void PauseDialogWindow::Close() {
  PauseDialogWindow* self = instance();
  if (self == nullptr) return;
  self->OnClose();
  SetText(self->_yesButtonText, std::string());
  SetText(self->_noButtonText, std::string());
  // Releases whatever the callbacks captured. The dragons and rods stay held until the next
  // opening replaces them.
  self->_yesCallback = nullptr;
  self->_noCallback = nullptr;
  Show(self->_root, false);
  InfoMessageUICtrl::Hide();
}

void PauseDialogWindow::OnOpen() {
  // MaxNum matches no page, so the call below gets past ChangeWindow's early return and refills
  // the Status page, even if that page was the last one shown.
  _currentWindow = WindowType::MaxNum;
  ChangeWindow(WindowType::Status);
  // A side without a rod has its window hidden and not opened, so what it held before stays out of
  // sight.
  for (auto [window, rod] : {std::pair{&_leftRodWin, &_leftRod}, std::pair{&_rightRodWin, &_rightRod}}) {
    window->SetActive(*rod != nullptr);
    if (*rod != nullptr) window->Open(*rod);
  }
  // OpenYesNo may be called again while the dialog is open; the flag keeps the button from being
  // registered twice.
  if (UIButton* no = _noButton.button(); no != nullptr && !_backKeyObserved) {
    no->ObserveBackKey(BackKeyObserver::Priority::SceneUIDialog);
    _backKeyObserved = true;
  }
}

void PauseDialogWindow::OnClose() {
  // Undoes the registration made in OnOpen, and only if there was one, so closing twice is
  // harmless.
  if (UIButton* no = _noButton.button(); no != nullptr && _backKeyObserved) no->UnobserveBackKey();
  _backKeyObserved = false;
}

// type must name a page: MaxNum serves as the "no page" mark and has no slot in _pages. Asking for
// the current page does nothing, so its windows are not refilled.
void PauseDialogWindow::ChangeWindow(WindowType type) {
  if (type == _currentWindow) return;
  _currentWindow = type;
  for (size_t i = 0; i < _pages.size(); ++i) {
    // Hides the rest rather than just the previous page, because after OnOpen's reset
    // _currentWindow no longer tells which page was showing.
    if (i != static_cast<size_t>(type)) _pages[i].SetActive(false);
  }
  Page& page = _pages[static_cast<size_t>(type)];
  page.SetActive(true);
  // A page is filled when it is turned to, not when the dialog opens, so the stored dragons must
  // stay valid for as long as pages can turn.
  page._left->Open(_leftDragon);
  page._right->Open(_rightDragon);
}

void PauseDialogWindow::OnClickLeftArrow() {
  eng::Log::Info("OnClickLeftArrow:" + std::to_string(eng::Time::frameCount()));
  const int32_t n = static_cast<int32_t>(WindowType::MaxNum);
  // Adding n before subtracting keeps the remainder from going negative: from Status, (0 + 3 - 1)
  // % 3 is 2, which wraps to Special.
  ChangeWindow(static_cast<WindowType>((static_cast<int32_t>(_currentWindow) + n - 1) % n));
}

void PauseDialogWindow::OnClickRightArrow() {
  eng::Log::Info("OnClickRightArrow:" + std::to_string(eng::Time::frameCount()));
  const int32_t n = static_cast<int32_t>(WindowType::MaxNum);
  // Wraps at the end: from Special, (2 + 1) % 3 is 0, which is Status.
  ChangeWindow(static_cast<WindowType>((static_cast<int32_t>(_currentWindow) + 1) % n));
}

void PauseDialogWindow::UnsetPagesCursor() {
  // Page::UnsetCursor also reaches the rods' cursors through the dialog.
  for (Page& page : _pages) page.UnsetCursor();
}

void PauseDialogWindow::UnsetRodCursor() {
  _leftRodWin.UnsetCursor();
  _rightRodWin.UnsetCursor();
}

void PauseDialogWindow::OnClickYes() {
  Answer(Result::Yes);
}

void PauseDialogWindow::OnClickNo() {
  Answer(Result::No);
}

void PauseDialogWindow::Answer(Result answer) {
  // The first answer wins. The result stays set after closing, so a second click or a late back
  // key neither plays a sound nor runs a callback until the next opening.
  if (_result != Result::None) return;
  SoundEffectPlayer::Play(answer == Result::Yes ? MasterEnum::SoundEffect::Decide : MasterEnum::SoundEffect::Back);
  _result = answer;
  // Copied before Close, which empties both members. The callback runs last, so it may open the
  // dialog again without having its new state wiped by this closing.
  Callback callback = answer == Result::Yes ? _yesCallback : _noCallback;
  Close();
  if (callback) callback();
}

}  // namespace Battle
