/*
 * Waits for a finger tap or the back key, or for a condition or time limit tested on each poll.
 * Listen registers this object's address with the gesture event and the back-key observer, and
 * Unlisten takes both off again when the wait ends, is moved from or is destroyed. Both handlers
 * act as soon as they are called, whereas the condition and the limit take effect at the next
 * poll. Once ended, the wait does not start again.
 */
#include "ui/WaitForTouchDisplay.h"

#include "engine/core/Time.h"

namespace {
// A tap ends the wait only when more than this many frames have passed since its creation.
constexpr int32_t kIgnoredFrames = 2;
}  // namespace

WaitForTouchDisplay::WaitForTouchDisplay(Priority priority)
    : _instancedFrame(eng::Time::frameCount()), _beginDt(eng::sys::DateTime::Now()), _priority(priority) {
  Listen();
}

WaitForTouchDisplay::WaitForTouchDisplay(float timeout, Priority priority)
    : _instancedFrame(eng::Time::frameCount()),
      _timeout(timeout),
      _beginDt(eng::sys::DateTime::Now()),
      _priority(priority) {
  Listen();
}

WaitForTouchDisplay::WaitForTouchDisplay(Condition condition, Priority priority)
    : _instancedFrame(eng::Time::frameCount()),
      _beginDt(eng::sys::DateTime::Now()),
      _condFunc(std::move(condition)),
      _priority(priority) {
  Listen();
}

WaitForTouchDisplay::WaitForTouchDisplay(WaitForTouchDisplay&& other) noexcept
    : _keepWaiting(other._keepWaiting),
      _instancedFrame(other._instancedFrame),
      _timeout(other._timeout),
      _beginDt(other._beginDt),
      _condFunc(std::move(other._condFunc)),
      _backKeyPressed(other._backKeyPressed),
      _priority(other._priority) {
  // The handlers are bound to the object's address: they move with it.
  const bool listening = other._listening;
  // This lowers the other object's listening flag too, so its destructor finds nothing left to
  // remove.
  other.Unlisten();
  if (listening) Listen();
}

WaitForTouchDisplay::~WaitForTouchDisplay() {
  Unlisten();
}

void WaitForTouchDisplay::Listen() {
  if (!_keepWaiting) return;
  eng::Gestures::OnFingerTap().Add(eng::Gestures::FingerEvent::Handler::Bind<&WaitForTouchDisplay::OnFingerTap>(this));
  BackKeyObserver::AddHandler(BackKeyObserver::Handler::Bind<&WaitForTouchDisplay::OnPushBackKey>(this), _priority);
  _listening = true;
}

void WaitForTouchDisplay::Unlisten() {
  if (!_listening) return;
  // The flag guards against removing twice, since End and the destructor both come through here.
  _listening = false;
  BackKeyObserver::RemoveHandler(BackKeyObserver::Handler::Bind<&WaitForTouchDisplay::OnPushBackKey>(this));
  eng::Gestures::OnFingerTap().Remove(
      eng::Gestures::FingerEvent::Handler::Bind<&WaitForTouchDisplay::OnFingerTap>(this));
}

void WaitForTouchDisplay::End() {
  _keepWaiting = false;
  Unlisten();
}

void WaitForTouchDisplay::OnFingerTap(const eng::TouchFinger&) {
  // A wait created in frame 100 ignores taps up to frame 102 and accepts them from 103 on, so a
  // tap handled in the frame of its creation cannot end it at once.
  if (eng::Time::frameCount() - _instancedFrame > kIgnoredFrames) End();
}

bool WaitForTouchDisplay::OnPushBackKey() {
  // Marks the back key as what ended the wait; a tap, the condition and the limit leave this
  // false. Unlike a tap, the key counts from the first frame.
  _backKeyPressed = true;
  End();
  return true;
}

bool WaitForTouchDisplay::keepWaiting() {
  if (!_keepWaiting) return false;
  // The condition is called only while the wait is still on, and before the clock is read; a limit
  // below 0 is no limit.
  if ((_condFunc && _condFunc()) ||
      (_timeout >= 0.f && (eng::sys::DateTime::Now() - _beginDt).TotalSeconds() >= _timeout)) {
    End();
  }
  return _keepWaiting;
}
