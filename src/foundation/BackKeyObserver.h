#pragma once
// The back key, offered once per frame to handlers by priority until one consumes it.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Delegate.h"

class BackKeyObserver {
 public:
  enum class Priority : int32_t {
    TopMost = 0,
    CommonDialog = 1,
    MedalGetDialog = 2,
    ItemGetDialog = 2,
    TutorialWindow = 2,
    SceneUIDialog = 3,
    EventContext = 4,
    SceneUI = 5,
    MaxNum = 6,
  };
  // Returns true when it consumed the key.
  using Handler = eng::Delegate<bool()>;

  // At the head of its priority's list, unless an equal handler is already there.
  static void AddHandler(Handler handler, Priority priority);
  // The first equal handler, walking the priorities from 0.
  static void RemoveHandler(const Handler& handler);
  static void StartObserve();
  // One back-key press, as the poll offers it (exposed for the poll and its tests).
  static void Dispatch();
  static const char* PriorityName(int32_t priority);

 private:
  static void OnUpdate();
};
