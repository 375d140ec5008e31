/*
 * Listens to a button's click, binds the back key to that button, and is polled through
 * keepWaiting until something ends the wait. Each way of ending goes through End, which lowers the
 * flag, takes off both bindings and drops the button, so later polls give false. A click takes
 * effect at once, while the condition and the time limit are tested only in a poll.
 */
#include "ui/WaitForClickButton.h"

#include "engine/core/Log.h"
#include "ui/UIButton.h"

WaitForClickButton::WaitForClickButton(UIButton* button, Priority priority)
    : _beginDt(eng::sys::DateTime::Now()), _button(button), _priority(priority) {
  Listen();
}

WaitForClickButton::WaitForClickButton(UIButton* button, float timeout, Priority priority)
    : _timeout(timeout), _beginDt(eng::sys::DateTime::Now()), _button(button), _priority(priority) {
  Listen();
}

WaitForClickButton::WaitForClickButton(UIButton* button, Condition condition, Priority priority)
    : _beginDt(eng::sys::DateTime::Now()), _button(button), _condFunc(std::move(condition)), _priority(priority) {
  Listen();
}

WaitForClickButton::WaitForClickButton(WaitForClickButton&& other) noexcept
    : _keepWaiting(other._keepWaiting),
      _timeout(other._timeout),
      _beginDt(other._beginDt),
      _button(other._button),
      _condFunc(std::move(other._condFunc)),
      _priority(other._priority) {
  // The listeners are bound to the object's address: they move with it.
  const bool listening = other._listening;
  // This needs the other object's button reference to find the bindings, so it must run before
  // that reference is cleared.
  other.Unlisten();
  other._button = nullptr;
  if (listening) Listen();
}

WaitForClickButton::~WaitForClickButton() {
  Unlisten();
}

void WaitForClickButton::Listen() {
  UIButton* button = _button.get();
  // With no button nothing is bound, and only a condition or a time limit can end the wait.
  if (button == nullptr || !_keepWaiting) return;
  button->onClick().AddListener(eng::Delegate<void()>::Bind<&WaitForClickButton::OnClick>(this));
  button->ObserveBackKey(_priority);
  _listening = true;
}

void WaitForClickButton::Unlisten() {
  if (!_listening) return;
  // Lowering the flag makes a second call do nothing, as when the destructor runs after End.
  _listening = false;
  if (UIButton* button = _button.get()) {
    button->UnobserveBackKey();
    button->onClick().RemoveListener(eng::Delegate<void()>::Bind<&WaitForClickButton::OnClick>(this));
  }
}

void WaitForClickButton::End() {
  _keepWaiting = false;
  Unlisten();
  _button = nullptr;
}

void WaitForClickButton::OnClick() {
  // This runs inside the button's onClick, so the listener is removed while that event is still
  // being invoked, and the event has to allow for it.
  End();
}

bool WaitForClickButton::keepWaiting() {
  if (!_keepWaiting) return false;
  // The condition goes first, so when both hold in one poll no timeout is logged.
  if (_condFunc && _condFunc()) {
    End();
  } else if (_timeout >= 0.f && (eng::sys::DateTime::Now() - _beginDt).TotalSeconds() >= _timeout) {
    eng::Log::Info("Timeout");
    End();
  }
  return _keepWaiting;
}
