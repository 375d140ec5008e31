#pragma once
// Listener replacement on UI events.
#include <utility>

#include "engine/core/Delegate.h"

class UIEventExtension {
 public:
  // Every listener removed, then the action added: it becomes the only listener.
  template <class... Args>
  static void SetListener(eng::UIEvent<Args...>& event, typename eng::UIEvent<Args...>::Listener action) {
    event.RemoveAllListeners();
    event.AddListener(std::move(action));
  }
};
