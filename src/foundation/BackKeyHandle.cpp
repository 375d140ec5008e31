/*
 * Adds or removes one handler, acting only when the requested state differs from the current one.
 */
#include "foundation/BackKeyHandle.h"

void BackKeyHandle::Observe(bool observed) {
  if (observed == _observed) return;
  _observed = observed;
  if (observed) {
    BackKeyObserver::AddHandler(_handler, _priority);
  } else {
    BackKeyObserver::RemoveHandler(_handler);
  }
}
