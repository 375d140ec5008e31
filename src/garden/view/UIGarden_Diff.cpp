/*
 * Runs the comparison of a new dragon with the one registered for its race, from building the page
 * windows to the decision. OnOpen takes the new dragon from startParam, which must be filled
 * before the layer opens, looks up the registered one and shows the face page. ChangeWindow hands
 * both dragons to the page that becomes current, for arrows and swipes alike. Yes and No each
 * start a coroutine that asks once more and, when confirmed, ends in CoLeave; _busy keeps a second
 * one from starting meanwhile. The registration is made before leaving, so the save in OnClose
 * follows it.
 */
#include "garden/view/UIGarden_Diff.h"

#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/ScreenFadeSystem.h"
#include "app/SideBySideFaceWindow.h"
#include "app/SideBySideSkillWindow.h"
#include "app/SideBySideStatusWindow.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AppPath.h"
#include "foundation/BackKeyObserver.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "garden/view/GardenCtrl.h"
#include "savedata/GameData.h"
#include "ui/DialogWindow.h"
#include "ui/SwipeScrollPanel.h"
#include "ui/UIAnimator.h"
#include "ui/UIButton.h"

namespace Garden {

namespace {
// MaxNum counts the real pages, so it doubles as the value for no page shown.
constexpr int32_t kPageNum = static_cast<int32_t>(UIGarden_Diff::WindowType::MaxNum);

// Replaces the button's listeners instead of adding to them, so binding the same node twice still
// runs one action per click. A null node is skipped, a null label keeps the text from the layout,
// and a node without a UIButton is reported through Layout::Missing.
void BindClick(eng::Transform* node, eng::Delegate<void()> action, const std::string* label = nullptr) {
  if (node == nullptr) return;
  if (label != nullptr) {
    if (auto* text = node->gameObject()->GetComponentInChildren<eng::Text>(true)) text->text(*label);
  }
  if (auto* button = node->gameObject()->GetComponent<UIButton>()) {
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
  } else {
    Layout::Missing(node, "UIButton");
  }
}

void SetText(eng::Transform* root, const char* path, const std::string& text) {
  if (auto* t = Layout::Require<eng::Text>(root, path)) t->text(text);
}
}  // namespace

// ---- Dialog ----

void UIGarden_Diff::Dialog::Initialize(eng::Transform* dialogNode) {
  eng::Transform* canvas = Layout::Require(dialogNode, "Canvas");
  if (canvas == nullptr) return;
  _root = canvas->gameObject();
  _faceIcon = Layout::Require<eng::Image>(canvas, "Mover/Face");
  _rankIcon = Layout::Require<eng::Image>(canvas, "Mover/Rank");
  _messageText = Layout::Require<eng::Text>(canvas, "Mover/Message");
  _uiAnimator = Layout::Require<UIAnimator>(canvas, "Mover");
  if (_uiAnimator != nullptr) _uiAnimator->Initialize();
  // Both buttons only store an answer; CoOpen, which waits for _result to leave None, does the
  // closing.
  BindClick(
      Layout::Require(canvas, "Mover/YesButton"), [this] { _result = Result::Yes; }, &LTX::Common_Yes());
  BindClick(
      Layout::Require(canvas, "Mover/NoButton"), [this] { _result = Result::No; }, &LTX::Common_No());
  // Hides the dialog until CoOpen; no back key handler is registered yet, so this only touches the
  // root.
  Close();
}

bool UIGarden_Diff::Dialog::isOpen() const {
  return _root != nullptr && _root->activeSelf();
}

// Answers as the No button does, so the back key ends CoOpen's wait and the caller sees a refusal.
bool UIGarden_Diff::Dialog::OnPushBackKey() {
  _result = Result::No;
  return true;
}

// Shows the dialog and finishes once an answer is in; the caller then reads result(), which Close
// leaves untouched. The back key handler is registered before the first wait, and _backKeyAdded
// notes it so that Close can undo it even when the layer closes first.
eng::Routine UIGarden_Diff::Dialog::CoOpen(std::shared_ptr<DragonData> dragon) {
  BackKeyObserver::AddHandler(BackKeyObserver::Handler::Bind<&Dialog::OnPushBackKey>(this),
                              BackKeyObserver::Priority::SceneUIDialog);
  _backKeyAdded = true;
  co_await eng::WaitForEndOfFrame();
  if (_root != nullptr) _root->SetActive(true);
  if (_faceIcon != nullptr) {
    _faceIcon->sprite(
        SpriteManager::GetSprite(SpriteAtlasID::IconsP, eng::sys::Format("icon_dragon_{0}", dragon->IDStr)));
  }
  if (_rankIcon != nullptr)
    _rankIcon->sprite(SpriteManager::GetSprite(SpriteAtlasID::IconsB, AppPath::RankIconName(dragon->rank)));
  if (_messageText != nullptr) {
    // An unnamed dragon gives an empty name in the question.
    _messageText->text(eng::sys::Format(LTX::Garden_PvPMember_OverwriteConfirm(), dragon->name.value_or("")));
  }
  if (_uiAnimator != nullptr) _uiAnimator->Open();
  // Cleared last, so neither an answer left from an earlier opening nor a back key pressed during
  // the frame wait above can end the wait at once.
  _result = Result::None;
  co_await eng::WaitWhile([this] { return _result == Result::None; });
  Close();
}

// Can be called repeatedly: the flag lets the handler be removed once per registration.
void UIGarden_Diff::Dialog::Close() {
  if (_root != nullptr) _root->SetActive(false);
  if (_backKeyAdded) BackKeyObserver::RemoveHandler(BackKeyObserver::Handler::Bind<&Dialog::OnPushBackKey>(this));
  _backKeyAdded = false;
}

// ---- UIGarden_Diff ----

void UIGarden_Diff::OnInitialize(eng::GameObject* root) {
  eng::Transform* t = root->transform();
  eng::Transform* mover = Layout::Require(t, "Mover");
  // Indexed by WindowType, not by the number in the node's name: Face is Win3, Status Win0,
  // Ability Win1 and Special Win2.
  static constexpr const char* kNodes[kPageNum] = {"Mover/Win/Win3", "Mover/Win/Win0", "Mover/Win/Win1",
                                                   "Mover/Win/Win2"};
  for (int32_t i = 0; i < kPageNum; ++i) {
    UI::SideBySide::Page& page = _pages[static_cast<size_t>(i)];
    // Both sides get the same kind of window, made before the node lookup, so _left and _right are
    // set even for a page whose node is missing.
    switch (static_cast<WindowType>(i)) {
      case WindowType::Face:
        page._left = std::make_unique<UI::SideBySide::FaceWindow>();
        page._right = std::make_unique<UI::SideBySide::FaceWindow>();
        break;
      case WindowType::Status:
        page._left = std::make_unique<UI::SideBySide::StatusWindow>();
        page._right = std::make_unique<UI::SideBySide::StatusWindow>();
        break;
      case WindowType::Ability:
        page._left = std::make_unique<UI::SideBySide::AbilityWindow>(InfoMessageWindowType::Default);
        page._right = std::make_unique<UI::SideBySide::AbilityWindow>(InfoMessageWindowType::Default);
        break;
      default:
        page._left = std::make_unique<UI::SideBySide::SpecialWindow>(InfoMessageWindowType::Default);
        page._right = std::make_unique<UI::SideBySide::SpecialWindow>(InfoMessageWindowType::Default);
        break;
    }
    eng::Transform* node = Layout::Require(t, kNodes[i]);
    if (node == nullptr) continue;
    page._root = node->gameObject();
    page._left->Initialize(Layout::Require(node, "Left"), &page);
    page._right->Initialize(Layout::Require(node, "Right"), &page);
    if (auto* swipe = Layout::Require<SwipeScrollPanel>(node, "SwipePanel")) {
      // Swiping left brings in the page to the right, so it shares the right arrow's handler, and
      // the reverse.
      swipe->OnDetectSwipeLeft.Add([this](const eng::TouchFinger&) { OnClickRightArrow(); });
      swipe->OnDetectSwipeRight.Add([this](const eng::TouchFinger&) { OnClickLeftArrow(); });
    }
  }
  if (mover != nullptr) {
    BindClick(
        Layout::Require(mover, "YesButton"), [this] { OnClickYes(); }, &LTX::Common_Overwrite());
    BindClick(
        Layout::Require(mover, "NoButton"), [this] { OnClickNo(); }, &LTX::Common_Cancel());
    BindClick(Layout::Require(mover, "LeftArrow"), [this] { OnClickLeftArrow(); });
    BindClick(Layout::Require(mover, "RightArrow"), [this] { OnClickRightArrow(); });
    SetText(mover, "LeftTitle", LTX::Garden_PvPMember_LeftTitle());
    SetText(mover, "RightTitle", LTX::Garden_PvPMember_RightTitle());
  }
  if (eng::Transform* dialog = Layout::Require(t, "Dialog")) _dialog.Initialize(dialog);
}

void UIGarden_Diff::OnOpen() {
  HeaderUICtrl::SetMenuWinText(LTX::Garden_PvPMember_WinTitle());
  // Still true after the last way out, since CoLeave does not reset it.
  _busy = false;
  _leftDragon = startParam->newDragonData;
  auto game = GameData::current();
  // The new dragon's race picks its rival. Without a new dragon, game data, PvP data or an entry
  // for that race, the right side gets null.
  const auto registered = _leftDragon != nullptr && game != nullptr && game->pvpMemberData != nullptr
                              ? game->pvpMemberData->Get(_leftDragon->race)
                              : nullptr;
  _rightDragon = registered != nullptr ? registered->data : nullptr;
  // ChangeWindow ignores the page already current, and Face may still be current from the last
  // opening; MaxNum makes it open with the new dragons.
  _currentWindow = WindowType::MaxNum;
  ChangeWindow(WindowType::Face);
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) {
    info->Display(InfoMessageWindowType::Default, LTX::Garden_PvPMember_Open(), InfoMessageSpeeker::Nav01);
  }
}

void UIGarden_Diff::OnClose() {
  _dialog.Close();
  // startParam is static and outlives the layer, so its dragon and battle result are dropped here
  // and do not reach the next opening.
  startParam->Clear();
  // This save also stores the farewell that led here.
  GameData::Save();
}

bool UIGarden_Diff::OnPushBackKey() {
  OnClickNo();
  return true;
}

// Hides the other pages first, then opens both windows of the chosen one with the current dragons.
// MaxNum hides all four and opens none.
void UIGarden_Diff::ChangeWindow(WindowType type) {
  if (type == _currentWindow) return;
  _currentWindow = type;
  for (int32_t i = 0; i < kPageNum; ++i) {
    if (i != static_cast<int32_t>(type)) _pages[static_cast<size_t>(i)].SetActive(false);
  }
  if (type == WindowType::MaxNum) return;
  UI::SideBySide::Page& page = _pages[static_cast<size_t>(type)];
  page.SetActive(true);
  page._left->Open(_leftDragon);
  page._right->Open(_rightDragon);
}

void UIGarden_Diff::OnClickLeftArrow() {
  eng::Log::Info("OnClickLeftArrow:" + std::to_string(eng::Time::frameCount()));
  const int32_t current = static_cast<int32_t>(_currentWindow);
  // Wraps around at the first page: Face, 0, goes to Special, 3, while Ability, 2, goes to Status,
  // 1. MaxNum also lands on 3.
  ChangeWindow(static_cast<WindowType>(current <= 0 || current >= kPageNum ? kPageNum - 1 : current - 1));
}

void UIGarden_Diff::OnClickRightArrow() {
  eng::Log::Info("OnClickRightArrow:" + std::to_string(eng::Time::frameCount()));
  // Special gives (3 + 1) % 4 = 0, back to Face.
  ChangeWindow(static_cast<WindowType>((static_cast<int32_t>(_currentWindow) + 1) % kPageNum));
}

void UIGarden_Diff::OnClickYes() {
  if (_busy) return;
  // Set before the coroutine starts, so a further click on Yes or No, or the back key, is ignored
  // until the question is declined or the layer opens again.
  _busy = true;
  StartCoroutine(CoClickYes());
}

void UIGarden_Diff::OnClickNo() {
  if (_busy) return;
  _busy = true;
  StartCoroutine(CoClickNo());
}

eng::Routine UIGarden_Diff::CoClickYes() {
  co_await _dialog.CoOpen(_leftDragon);
  // A refusal stays on the layer and frees the buttons; after a Yes, _busy stays set through the
  // fade.
  if (_dialog.result() != Dialog::Result::Yes) {
    _busy = false;
    co_return;
  }
  // Must run before CoLeave: closing the layer clears startParam, whose battle result is passed on
  // here, and then saves.
  if (auto game = GameData::current(); game != nullptr && game->pvpMemberData != nullptr) {
    game->pvpMemberData->Register(_leftDragon, startParam->newDragonPvPBattleResult);
  }
  co_await DialogWindow::CoOpenYes(LTX::Garden_PvPMember_Done());
  co_await CoLeave();
}

eng::Routine UIGarden_Diff::CoClickNo() {
  co_await DialogWindow::CoOpenYesNo(LTX::Garden_PvPMember_CancelConfirm());
  // Yes here means leaving without registering; any other result returns to the comparison.
  if (DialogWindow::result() != DialogWindow::Result::Yes) {
    _busy = false;
    co_return;
  }
  co_await CoLeave();
}

// Shared end of both ways out. The fade is awaited first, so the layers change behind a black
// screen.
eng::Routine UIGarden_Diff::CoLeave() {
  co_await ScreenFadeSystem::CoColorOUT(eng::Color::black(), -1.f);
  ChangeUI(GardenCtrl::LayerContract);
}

}  // namespace Garden
