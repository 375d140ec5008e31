/*
 * Runs three windows from one loop in CoOpen. Each window's own CoOpen clears its last answer,
 * shows it, waits frame by frame until a click handler records a new one, and then closes it. The
 * input and history windows answer with a user id, where 0 means cancelled and leads back to the
 * selection window. A nonzero id goes into the shared PvP state, which the matching screen reads
 * for its request; the random choice leaves the 0 written there at the start.
 */
#include "arena/view/UIAreana_VsQuickMatch.h"

#include "arena/view/AreanaCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "pvp/PvPSystem.h"
#include "pvp/QuickMatchTarget.h"
#include "savedata/PvPMatchData.h"
#include "ui/UIAnimator.h"
#include "ui/UIButton.h"

namespace Areana {

namespace {
void SetText(eng::Transform* parent, std::string_view path, const std::string& text) {
  if (auto* label = Layout::Require<eng::Text>(parent, path)) label->text(text);
}
// Shows the window and plays its opening; the close plays backward and then hides it.
void Show(eng::GameObject* node, UIAnimator* animator) {
  if (node) node->SetActive(true);
  if (animator) animator->Open();
}
}  // namespace

void UIAreana_VsQuickMatch::Window::SetActive(bool active) {
  // Acts only on a real change, so a window already in the wanted state is not switched again.
  if (_node && _node->activeSelf() != active) _node->SetActive(active);
}

void UIAreana_VsQuickMatch::SelectWindow::Initialize(eng::Transform* node) {
  // A missing node leaves the window without object and animator; the show, hide and close steps
  // each test for that.
  if (node == nullptr) return;
  _node = node->gameObject();
  _uiAnimator = _node->GetComponent<UIAnimator>();
  eng::Transform* panel = Layout::Require(node, "Panel");
  // The button callbacks capture this window's address, so the window must stay where it is after
  // initialization. It is a direct member of the layer, which keeps the address fixed.
  ButtonProxy(Layout::RequireNode(panel, "CloseButton"), [this] { OnClickClose(); });
  SetText(panel, "Message", LTX::Areana_PvP_QuickMatch_Select_Text());
  ButtonProxy(
      Layout::RequireNode(panel, "Buttons/ButtonRandom"), [this] { OnClickRandom(); },
      LTX::Areana_PvP_QuickMatch_Select_RandomButton());
  ButtonProxy(
      Layout::RequireNode(panel, "Buttons/ButtonID"), [this] { OnClickInput(); },
      LTX::Areana_PvP_QuickMatch_Select_InputButton());
  ButtonProxy(
      Layout::RequireNode(panel, "Buttons/ButtonHistory"), [this] { OnClickHistory(); },
      LTX::Areana_PvP_QuickMatch_Select_HistoryButton());
}

eng::Routine UIAreana_VsQuickMatch::SelectWindow::CoOpen() {
  // Cleared before the wait, since an answer left from the last opening would end the loop at
  // once.
  _result = Result::None;
  Show(_node, _uiAnimator);
  while (_result == Result::None) co_await eng::NextFrame();
  if (_uiAnimator) _uiAnimator->Close();
}

void UIAreana_VsQuickMatch::InputWindow::Initialize(eng::Transform* node) {
  if (node == nullptr) return;
  _node = node->gameObject();
  _uiAnimator = _node->GetComponent<UIAnimator>();
  ButtonProxy(Layout::RequireNode(node, "CloseButton"), [this] { OnClickClose(); });
  _decideButton = ButtonProxy(
      Layout::RequireNode(node, "NextButton"), [this] { OnClickNext(); }, LTX::Common_Decide());
  SetText(node, "Text", LTX::Areana_PvP_QuickMatch_Input_Message());
  _inputField = Layout::Require<eng::InputField>(node, "InputField");
  if (_inputField) {
    if (auto* placeholder = dynamic_cast<eng::Text*>(_inputField->placeholder))
      placeholder->text(LTX::Areana_PvP_QuickMatch_Input_PlaceHolder());
    // The id is checked when editing ends, not on each keystroke, so the decide button follows the
    // last finished entry.
    _inputField->onEndEdit.AddListener([this](const std::string& text) { OnEndEdit(text); });
  }
}

eng::Routine UIAreana_VsQuickMatch::InputWindow::CoOpen() {
  // Id, text and button are reset together, so nothing typed in an earlier opening can be
  // confirmed.
  _userId = 0;
  _close = false;
  if (_inputField) _inputField->text(std::string());
  _decideButton.SetInteractiveWithColor(false);
  Show(_node, _uiAnimator);
  while (!_close) co_await eng::NextFrame();
  if (_uiAnimator) _uiAnimator->Close();
}

void UIAreana_VsQuickMatch::InputWindow::OnClickClose() {
  // Drops an id that was already accepted, so closing after a valid entry still reads as
  // cancelled.
  _userId = 0;
  _close = true;
}

void UIAreana_VsQuickMatch::InputWindow::OnEndEdit(const std::string& text) {
  // A result of 0 marks text that is not accepted and keeps the decide button disabled; any other
  // value is the id handed to the caller.
  _userId = PvP::QuickMatchTarget::Validate(text);
  _decideButton.SetInteractiveWithColor(_userId != 0);
}

void UIAreana_VsQuickMatch::HistoryWindow::UIItem::Initialize(eng::Transform* node, std::function<void()> onClick) {
  _root = node->gameObject();
  _cursor = Layout::RequireNode(node, "Cursor");
  _id = Layout::Require<eng::Text>(node, "Id");
  _date = Layout::Require<eng::Text>(node, "Date");
  ButtonProxy(Layout::RequireNode(node, "Button"), std::move(onClick));
}

void UIAreana_VsQuickMatch::HistoryWindow::UIItem::SetCursor(bool shown) {
  if (_cursor) _cursor->SetActive(shown);
}

void UIAreana_VsQuickMatch::HistoryWindow::UIItem::SetActive(bool active) {
  if (_root) _root->SetActive(active);
}

// Keeps the plain number beside the formatted label, so a click returns the id without parsing the
// text.
void UIAreana_VsQuickMatch::HistoryWindow::UIItem::userId(int32_t id) {
  _userId = id;
  if (_id) _id->text(Utility::MakePvPUidText(id));
}

void UIAreana_VsQuickMatch::HistoryWindow::UIItem::date(const eng::sys::DateTime& when) {
  if (_date) _date->text(when.ToString("yyyy/MM/dd HH:mm"));
}

void UIAreana_VsQuickMatch::HistoryWindow::Initialize(eng::Transform* node) {
  if (node == nullptr) return;
  _node = node->gameObject();
  _uiAnimator = _node->GetComponent<UIAnimator>();
  ButtonProxy(Layout::RequireNode(node, "CloseButton"), [this] { OnClickClose(); });
  _decideButton = ButtonProxy(
      Layout::RequireNode(node, "NextButton"), [this] { OnClickDecide(); }, LTX::Common_Decide());
  SetText(node, "Text", LTX::Areana_PvP_QuickMatch_History_Message());
  SetText(node, "Label1", LTX::Areana_PvP_QuickMatch_History_Label1());
  SetText(node, "Label2", LTX::Areana_PvP_QuickMatch_History_Label2());
  eng::Transform* content = Layout::Require(node, "Scroll View/Viewport/Content");
  // Without the content node there are no rows; CoOpen then fills nothing and skips the resizing.
  if (content == nullptr) return;
  _contentsRoot = dynamic_cast<eng::RectTransform*>(content);
  // The rows are the children already present in the layout, and none are created later, so their
  // number limits how many memories can be listed.
  for (int i = 0; i < content->childCount(); ++i) {
    auto item = std::make_unique<UIItem>();
    // The callback keeps this pointer. Each row is allocated separately, so its address stays
    // valid when the vector grows or the owning pointer is moved into it.
    UIItem* row = item.get();
    row->Initialize(content->GetChild(i), [this, row] { OnClickItem(row); });
    // The first row's height stands for all rows when the scroll content is sized.
    if (i == 0)
      if (auto* rect = dynamic_cast<eng::RectTransform*>(content->GetChild(i))) _itemHeight = rect->sizeDelta().y;
    _uiItems.push_back(std::move(item));
  }
}

eng::Routine UIAreana_VsQuickMatch::HistoryWindow::CoOpen() {
  _userId = 0;
  _close = false;
  _decideButton.SetInteractiveWithColor(false);
  const auto memories = PvPMatchData::current();
  const size_t count = memories ? memories->matchMemories.size() : 0;
  for (size_t i = 0; i < _uiItems.size(); ++i) {
    // Rows beyond the memories are hidden and skipped: with 5 rows and 3 memories, rows 0 to 2 are
    // filled and rows 3 and 4 disappear.
    _uiItems[i]->SetActive(i < count);
    if (i >= count) continue;
    _uiItems[i]->userId(memories->matchMemories[i]->userId);
    _uiItems[i]->date(memories->matchMemories[i]->lastMatchDate);
  }
  // Clears the cursor of the last opening. The null item leaves the id at the 0 set above and the
  // decide button disabled.
  OnClickItem(nullptr);
  if (_contentsRoot) {
    const auto size = _contentsRoot->sizeDelta();
    // The height follows the number of memories, so 3 entries of height 80 give 240; the width is
    // kept.
    _contentsRoot->sizeDelta({size.x, _itemHeight * static_cast<float>(count)});
  }
  Show(_node, _uiAnimator);
  while (!_close) co_await eng::NextFrame();
  if (_uiAnimator) _uiAnimator->Close();
}

// Moves the cursor to the clicked row and takes its id. A null item matches no row, so all cursors
// go out and the button stays disabled.
void UIAreana_VsQuickMatch::HistoryWindow::OnClickItem(UIItem* item) {
  _decideButton.SetInteractiveWithColor(false);
  for (const auto& row : _uiItems) row->SetCursor(row.get() == item);
  if (item == nullptr) return;
  _userId = item->userId();
  _decideButton.SetInteractiveWithColor(true);
}

void UIAreana_VsQuickMatch::HistoryWindow::OnClickClose() {
  // A row may already be picked; setting 0 turns the close into a cancel for the caller.
  _userId = 0;
  _close = true;
}

void UIAreana_VsQuickMatch::OnInitialize(eng::GameObject* root) {
  eng::Transform* t = root->transform();
  _select.Initialize(Layout::Require(t, "Mover0"));
  _input.Initialize(Layout::Require(t, "Mover1"));
  _history.Initialize(Layout::Require(t, "Mover2"));
}

void UIAreana_VsQuickMatch::OnOpen() {
  StartCoroutine(CoOpen());
}

bool UIAreana_VsQuickMatch::OnPushBackKey() {
  // The back key acts as the close button of the window on display, so its waiting routine ends in
  // the normal way. With no current window nothing is closed.
  if (Window* window = currentWindow()) window->OnClickClose();
  return true;
}

void UIAreana_VsQuickMatch::OnClickClose() {
  ChangeUI(AreanaCtrl::UILayer_VsDragonSelect);
}

// An index outside the list means that no window is current, and callers get null.
UIAreana_VsQuickMatch::Window* UIAreana_VsQuickMatch::currentWindow() const {
  if (_current < 0 || _current >= static_cast<int32_t>(_windows.size())) return nullptr;
  return _windows[static_cast<size_t>(_current)];
}

eng::Routine UIAreana_VsQuickMatch::CoOpenWindow(MoverIndex index) {
  // The enum's values must match the order of the window list. This pass also switches off the
  // previous window, whose routine does not wait for its closing animation.
  for (size_t i = 0; i < _windows.size(); ++i)
    _windows[i]->SetActive(static_cast<int32_t>(i) == static_cast<int32_t>(index));
  // Set before the wait, so that the back key reaches this window while it is open.
  _current = static_cast<int32_t>(index);
  co_await _windows[static_cast<size_t>(_current)]->CoOpen();
}

eng::Routine UIAreana_VsQuickMatch::CoOpen() {
  PvP::PvPSystem* pvp = PvP::PvPSystem::instance();
  if (pvp == nullptr || pvp->state() == nullptr) co_return;
  // Removes a target left from an earlier visit; otherwise the random choice would ask for that
  // user again.
  pvp->state()->quickMatchTargetUid = 0;
  while (true) {
    co_await CoOpenWindow(MoverIndex::Select);
    int32_t target = 0;
    switch (_select.result()) {
      case SelectWindow::Result::Random: ChangeUI(AreanaCtrl::UILayer_VsMatching); co_return;
      case SelectWindow::Result::Input:
        co_await CoOpenWindow(MoverIndex::Input);
        target = _input.userId();
        break;
      case SelectWindow::Result::History:
        co_await CoOpenWindow(MoverIndex::History);
        target = _history.userId();
        break;
      // The wait in the selection window ends only on a result other than None, so None is grouped
      // with Close merely to complete the switch.
      case SelectWindow::Result::Close:
      case SelectWindow::Result::None: OnClickClose(); co_return;
    }
    // Either window was cancelled, so the selection window opens again. Typing a valid id and then
    // closing also ends here, because closing sets the id to 0.
    if (target == 0) continue;
    // Stored before the change of screen, because the matching screen passes this value to its
    // quick-match request.
    pvp->state()->quickMatchTargetUid = target;
    ChangeUI(AreanaCtrl::UILayer_VsMatching);
    co_return;
  }
}

}  // namespace Areana
