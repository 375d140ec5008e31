#pragma once
// Ordered per-frame tick functions under random non-zero ids drawn from the shared generator.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Delegate.h"
#include "foundation/SingletoneBehaviour.h"

class AppTicker : public SingletoneBehaviour<AppTicker> {
  ENG_COMPONENT(AppTicker)

 public:
  using TickFunc = eng::Delegate<void()>;
  static constexpr int32_t InvalidTickerID = 0;

  AppTicker();

  // Every registration draws from the shared generator until it finds a free non-zero id.
  int32_t Add(TickFunc func);
  void Remove(int32_t id);
  size_t count() const { return _userList.size(); }

 protected:
  void Update() override;

 private:
  struct User {
    TickFunc _func;
    int32_t _id = InvalidTickerID;
  };
  std::vector<User> _userList;
  std::unordered_set<int32_t> _userIdEntry;
  size_t _nextTick = 0;  // during a pass, the position of the next tick to call
};
