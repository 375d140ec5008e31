#include "foundation/AppTicker.h"

#include <limits>

#include "engine/random/Random.h"

AppTicker::AppTicker() {
  _userList.reserve(32);
}

int32_t AppTicker::Add(TickFunc func) {
  int32_t id = InvalidTickerID;
  do {
    id = eng::Random::Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  } while (id == InvalidTickerID || _userIdEntry.count(id) != 0);
  _userIdEntry.insert(id);
  _userList.push_back(User{std::move(func), id});
  return id;
}

void AppTicker::Remove(int32_t id) {
  for (auto it = _userList.begin(); it != _userList.end(); ++it) {
    if (it->_id == id) {
      // Keep the running pass on the tick it was about to call.
      if (static_cast<size_t>(it - _userList.begin()) < _nextTick) --_nextTick;
      _userList.erase(it);
      _userIdEntry.erase(id);
      return;
    }
  }
}

void AppTicker::Update() {
  // By position, re-reading the length: a tick added during the pass runs in this pass.
  for (_nextTick = 0; _nextTick < _userList.size();) {
    TickFunc func = _userList[_nextTick++]._func;
    func();
  }
}
