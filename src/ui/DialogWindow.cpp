/*
 * Drives the one shared dialog window, from the message to its answer. The opening functions lead
 * to the member Open, which lays out the buttons and sets _result to None; a click or the back key
 * goes through Click, which records the answer, closes the window and runs the callback. The
 * CoOpen variants poll result() each frame, and their callers read it afterwards. As window and
 * result are shared, an answer has to be read before another dialog opens.
 */
#include "ui/DialogWindow.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/ui/Text.h"
#include "foundation/BackKeyObserver.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "ui/TapArrow.h"
#include "ui/UIAnimator.h"

namespace {
// Registration and removal both build their handler here, so they name the same method and object.
BackKeyObserver::Handler BackKey(DialogWindow* d) {
  return BackKeyObserver::Handler::Bind<&DialogWindow::OnPushBackKey>(d);
}

void Show(eng::GameObject* go, bool visible) {
  if (go != nullptr) go->SetActive(visible);
}

bool Shown(const eng::GameObject* go) {
  return go != nullptr && go->activeInHierarchy();
}

// Marks the button's original place with an empty sibling. Both share a parent, so the local
// position can be copied as it is, and the place is still known after the buttons have been
// swapped.
eng::Transform* MakeLocator(const char* name, eng::Transform* button) {
  if (button == nullptr) return nullptr;
  eng::GameObject* locator = eng::GameObject::CreateRect(name, button->parent());
  locator->transform()->localPosition(button->localPosition());
  return locator->transform();
}
}  // namespace

void DialogWindow::OnCreated() {
  SingletoneBehaviour::OnCreated();
  if (eng::Transform* root = Layout::Require(transform(), "DialogCanvas/Root")) {
    _root = root->gameObject();
    _messageText = Layout::RequireRecursive<eng::Text>(root, "MessageText");
    // A missing node gives an empty proxy, whose calls do nothing; a node without a UIButton is
    // reported but still returned, so it can be shown and hidden.
    auto bind = [root](const char* name, eng::Delegate<void()> onClick) {
      eng::Transform* t = Layout::RequireRecursive(root, name);
      if (t == nullptr) return ButtonProxy();
      ButtonProxy button(t->gameObject(), std::move(onClick));
      if (button.button() == nullptr) Layout::Missing(t, "UIButton");
      return button;
    };
    _yesButton = bind("YesButton", eng::Delegate<void()>::Bind<&DialogWindow::OnClickYes>(this));
    _noButton = bind("NoButton", eng::Delegate<void()>::Bind<&DialogWindow::OnClickNo>(this));
    // The middle button shares the Yes handler, so a one-button dialog answers Yes.
    _midButton = bind("YesButtonMid", eng::Delegate<void()>::Bind<&DialogWindow::OnClickYes>(this));
    _yesButtonTransform = _yesButton.root() ? _yesButton.root()->transform() : nullptr;
    _noButtonTransform = _noButton.root() ? _noButton.root()->transform() : nullptr;
    _yesButtonLocator = MakeLocator("YesPos", _yesButtonTransform);
    _noButtonLocator = MakeLocator("NoPos", _noButtonTransform);
    _uiAnimator = Layout::RequireInChildren<UIAnimator>(root, "UIAnimator");
  }
  if (eng::Transform* plane = Layout::Require(transform(), "DialogCanvas/RawImage"))
    _backPlaneRoot = plane->gameObject();
  Show(_backPlaneRoot, false);
  if (_uiAnimator != nullptr) _uiAnimator->Initialize();
  Show(_root, false);
  BackKeyObserver::AddHandler(BackKey(this), BackKeyObserver::Priority::CommonDialog);
  _backKeyRegistered = true;
}

void DialogWindow::OnRemoved() {
  // The flag is set at the end of OnCreated, so a handler that was never added is not removed.
  if (_backKeyRegistered) BackKeyObserver::RemoveHandler(BackKey(this));
  SingletoneBehaviour::OnRemoved();
}

// The labels choose the layout: both empty shows no buttons, a No label shows the pair, and a Yes
// label alone shows the middle button. "OK" with an empty No label thus gives one centred button.
void DialogWindow::Open(const std::string& message, const std::string& yesButton, const std::string& noButton,
                        Callback yesCallback, Callback noCallback, bool reverseYesNo) {
  *TapArrow::disableTapArrowGuard = true;
  if (_messageText != nullptr) _messageText->text(message);
  Show(_root, true);
  Show(_backPlaneRoot, true);
  if (yesButton.empty() && noButton.empty()) {
    _yesButton.SetActive(false);
    _noButton.SetActive(false);
    _midButton.SetActive(false);
  } else if (!noButton.empty()) {
    _yesButton.SetActive(true);
    _noButton.SetActive(true);
    _midButton.SetActive(false);
    _yesButton.SetText(yesButton);
    _noButton.SetText(noButton);
    // Both places are assigned at each two-button opening, so a reversed dialog does not leave its
    // order to the next one.
    eng::Transform* yesPlace = reverseYesNo ? _noButtonLocator : _yesButtonLocator;
    eng::Transform* noPlace = reverseYesNo ? _yesButtonLocator : _noButtonLocator;
    if (_yesButtonTransform && yesPlace) _yesButtonTransform->localPosition(yesPlace->localPosition());
    if (_noButtonTransform && noPlace) _noButtonTransform->localPosition(noPlace->localPosition());
  } else {
    _yesButton.SetActive(false);
    _noButton.SetActive(false);
    _midButton.SetActive(true);
    _midButton.SetText(yesButton);
  }
  // Callbacks of an earlier dialog are replaced without being called.
  _yesCallback = std::move(yesCallback);
  _noCallback = std::move(noCallback);
  // None is what keeps CoOpenYesNo waiting and lets Click accept an answer.
  _result = Result::None;
  if (_uiAnimator != nullptr) _uiAnimator->Open();
}

// Without an instance nothing opens and neither callback runs.
void DialogWindow::OpenYesNo(const std::string& message, const std::string& yesButton, const std::string& noButton,
                             Callback yesCallback, Callback noCallback, bool reverseYesNo) {
  if (DialogWindow* self = instance()) {
    self->Open(message, yesButton, noButton, std::move(yesCallback), std::move(noCallback), reverseYesNo);
  }
}

void DialogWindow::OpenYesNo(const std::string& message) {
  OpenYesNo(message, LTX::Common_Yes(), LTX::Common_No(), nullptr, nullptr, false);
}

void DialogWindow::OpenYesNo(const std::string& message, Callback yesCallback, Callback noCallback) {
  OpenYesNo(message, LTX::Common_Yes(), LTX::Common_No(), std::move(yesCallback), std::move(noCallback), false);
}

void DialogWindow::OpenYesNo(const std::string& message, const std::string& yesButton, const std::string& noButton) {
  OpenYesNo(message, yesButton, noButton, nullptr, nullptr, false);
}

void DialogWindow::OpenYes(const std::string& message, const std::string& yesButton) {
  // The empty No label selects the middle button, and an empty Yes label is replaced first, as it
  // would otherwise mean no buttons at all.
  OpenYesNo(message, yesButton.empty() ? LTX::Common_OK() : yesButton, std::string(), nullptr, nullptr, false);
}

// With no button to press, the window stays until Close is called or another dialog takes it over.
void DialogWindow::OpenWithoutButtons(const std::string& message) {
  OpenYesNo(message, std::string(), std::string(), nullptr, nullptr, false);
}

// The strings are taken by value so that the coroutine frame owns them, however late it first
// runs. Without an instance it ends at once with result() still None, which a caller testing for
// Yes takes as a refusal.
eng::Routine DialogWindow::CoOpenYesNo(std::string message, std::string yesButton, std::string noButton,
                                       Callback yesCallback, Callback noCallback, bool reverseYesNo) {
  DialogWindow* self = instance();
  if (self == nullptr) co_return;
  Show(self->_backPlaneRoot, true);
  self->Open(message, yesButton, noButton, std::move(yesCallback), std::move(noCallback), reverseYesNo);
  while (result() == Result::None) co_await eng::NextFrame();
}

eng::Routine DialogWindow::CoOpenYesNo(std::string message) {
  co_await CoOpenYesNo(std::move(message), LTX::Common_Yes(), LTX::Common_No(), nullptr, nullptr, false);
}

eng::Routine DialogWindow::CoOpenYes(std::string message, std::string yesButton) {
  // Resolved into a local before the call, for the same reason as in OpenYes: two empty labels
  // would show no buttons.
  std::string label = yesButton.empty() ? LTX::Common_OK() : std::move(yesButton);
  co_await CoOpenYesNo(std::move(message), std::move(label), std::string(), nullptr, nullptr, false);
}

// Clears the texts and callbacks, hides the window and lowers the TapArrow guard raised by Open.
// It leaves _result alone, because a waiting routine reads the answer only on a later frame.
void DialogWindow::CloseWindow() {
  if (_messageText != nullptr) _messageText->text({});
  _yesButton.SetText({});
  _noButton.SetText({});
  _midButton.SetText({});
  _yesCallback = nullptr;
  _noCallback = nullptr;
  Show(_root, false);
  Show(_backPlaneRoot, false);
  *TapArrow::disableTapArrowGuard = false;
}

// Records the refusal without running the No callback; an answer already given is kept.
void DialogWindow::Close() {
  DialogWindow* self = instance();
  if (self == nullptr) return;
  // A question closed unanswered is declined: a routine still waiting on it must not take the answer
  // of whatever dialog opens next.
  if (isOpen() && self->_result == Result::None) self->_result = Result::No;
  self->CloseWindow();
}

DialogWindow::Result DialogWindow::result() {
  DialogWindow* self = instance();
  return self ? self->_result : Result::None;
}

// Looks at the root's own active flag, not at whether its parents are active.
bool DialogWindow::isOpen() {
  DialogWindow* self = instance();
  return self != nullptr && self->_root != nullptr && self->_root->activeSelf();
}

// The first answer wins, and later clicks are ignored until Open resets the result. The callback
// is moved out first because CloseWindow empties both members, and it runs last so that a dialog
// it opens is not closed again by this call.
void DialogWindow::Click(Result answer) {
  if (_result != Result::None) return;
  Callback callback = answer == Result::Yes ? std::move(_yesCallback) : std::move(_noCallback);
  _result = answer;
  CloseWindow();
  if (callback) callback();
}

void DialogWindow::OnClickYes() {
  Click(Result::Yes);
}

void DialogWindow::OnClickNo() {
  Click(Result::No);
}

// Returns false only while the back plane is hidden, leaving the key to others. Otherwise the key
// counts as No when that button shows, as Yes on a one-button dialog, and is swallowed without an
// answer when there are no buttons.
bool DialogWindow::OnPushBackKey() {
  if (!Shown(_backPlaneRoot)) return false;
  if (Shown(_noButton.root())) {
    OnClickNo();
  } else if (Shown(_midButton.root())) {
    OnClickYes();
  }
  return true;
}
