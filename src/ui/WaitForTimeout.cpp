/*
 * Polls a condition and a wall-clock limit, and stays ended once either has been met.
 */
#include "ui/WaitForTimeout.h"

WaitForTimeout::WaitForTimeout(float timeout, std::function<bool()> condition)
    : _timeout(timeout), _beginDt(eng::sys::DateTime::Now()), _cond(std::move(condition)) {}

bool WaitForTimeout::keepWaiting() {
  if (!_keepWaiting) return false;
  // A negative limit leaves the condition as the only way out; a limit of 0 ends the wait at the
  // first poll.
  if ((_cond && _cond()) || (_timeout >= 0.f && (eng::sys::DateTime::Now() - _beginDt).TotalSeconds() >= _timeout)) {
    _keepWaiting = false;
  }
  return _keepWaiting;
}
