/*
 * Shows a question in a single shared window and turns a button press into a result that can be
 * polled. CoOpenYesNo switches the canvas on, clears _result and waits frame by frame; a button or
 * the back key stores an answer and hides the window, which lets the waiting routine end.
 * OnCreated accepts missing layout nodes, so later uses check their pointers first.
 */
#include "ui/DialogWindowWithIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/BackKeyObserver.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "ui/UIAnimator.h"

namespace {
BackKeyObserver::Handler BackKey(DialogWindowWithIcon* d) {
  return BackKeyObserver::Handler::Bind<&DialogWindowWithIcon::OnPushBackKey>(d);
}
}  // namespace

void DialogWindowWithIcon::OnCreated() {
  SingletoneBehaviour::OnCreated();
  if (eng::Transform* root = Layout::Require(transform(), "Canvas")) _root = root->gameObject();
  if (eng::Transform* plane = Layout::Require(transform(), "Canvas/RawImage")) _backPlaneRoot = plane->gameObject();
  if (eng::Transform* win = Layout::Require(transform(), "Canvas/Win")) {
    _uiAnimator = Layout::Require<UIAnimator>(win, "");
    _icon = Layout::Require<eng::Image>(win, "Base/Icon");
    _iconTransform = _icon ? _icon->rectTransform() : nullptr;
    _text = Layout::Require<eng::Text>(win, "Text");
    if (eng::Transform* yes = Layout::Require(win, "YesButton")) {
      _yesButton = ButtonProxy(yes->gameObject(), eng::Delegate<void()>::Bind<&DialogWindowWithIcon::OnClickYes>(this));
    }
    if (eng::Transform* no = Layout::Require(win, "NoButton")) {
      _noButton = ButtonProxy(no->gameObject(), eng::Delegate<void()>::Bind<&DialogWindowWithIcon::OnClickNo>(this));
    }
  }
  // Starts hidden. This has to follow the lookups above, because CloseWindow works through the
  // pointers they fill.
  CloseWindow();
  BackKeyObserver::AddHandler(BackKey(this), BackKeyObserver::Priority::CommonDialog);
  _backKeyRegistered = true;
}

void DialogWindowWithIcon::OnRemoved() {
  // The handler is bound to this object, so it has to leave the observer before the component
  // goes.
  if (_backKeyRegistered) BackKeyObserver::RemoveHandler(BackKey(this));
  SingletoneBehaviour::OnRemoved();
}

// Text and offset are taken by value because the routine outlives the call that started it. The
// sprite is only borrowed and must stay alive while the window shows it. With no instance the
// routine ends at once and result() gives None.
eng::Routine DialogWindowWithIcon::CoOpenYesNo(std::string msg, eng::Sprite* iconSprite, eng::Vector2 iconOffset) {
  DialogWindowWithIcon* self = instance();
  if (self == nullptr) co_return;
  if (self->_root != nullptr) self->_root->SetActive(true);
  if (self->_uiAnimator != nullptr) self->_uiAnimator->Open();
  if (self->_backPlaneRoot != nullptr) self->_backPlaneRoot->SetActive(true);
  // Cleared before the wait below, or the answer to the previous question would end this one
  // immediately.
  self->_result = Result::None;
  if (self->_text != nullptr) self->_text->text(msg);
  self->_yesButton.SetText(LTX::Common_Yes());
  self->_noButton.SetText(LTX::Common_No());
  if (self->_icon != nullptr) {
    self->_icon->sprite(iconSprite);
    // Has to come after the sprite is set, since the size is taken from it.
    self->_icon->SetNativeSize();
  }
  // The offset replaces the old position, so offsets do not add up from one opening to the next.
  if (self->_iconTransform != nullptr) self->_iconTransform->anchoredPosition(iconOffset);
  while (result() == Result::None) co_await eng::NextFrame();
}

DialogWindowWithIcon::Result DialogWindowWithIcon::result() {
  DialogWindowWithIcon* self = instance();
  return self ? self->_result : Result::None;
}

bool DialogWindowWithIcon::isOpen() {
  DialogWindowWithIcon* self = instance();
  return self != nullptr && self->_root != nullptr && self->_root->activeSelf();
}

void DialogWindowWithIcon::CloseWindow() {
  // Drops the borrowed sprite, so a hidden window does not keep pointing at a picture its owner
  // may release.
  if (_icon != nullptr) _icon->sprite(nullptr);
  if (_root != nullptr) _root->SetActive(false);
  if (_backPlaneRoot != nullptr) _backPlaneRoot->SetActive(false);
}

void DialogWindowWithIcon::Close() {
  if (DialogWindowWithIcon* self = instance()) self->CloseWindow();
}

void DialogWindowWithIcon::OnClickYes() {
  _result = Result::Yes;
  CloseWindow();
}

void DialogWindowWithIcon::OnClickNo() {
  _result = Result::No;
  CloseWindow();
}

// Counts as No, but just while the back plane is really visible, parents included. Otherwise it
// returns false and leaves the last answer alone.
bool DialogWindowWithIcon::OnPushBackKey() {
  if (_backPlaneRoot == nullptr || !_backPlaneRoot->activeInHierarchy()) return false;
  OnClickNo();
  return true;
}
