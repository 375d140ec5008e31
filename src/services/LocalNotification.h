#pragma once
// Local notifications. A desktop has no notification centre: a scheduled notice is kept and logged
// with its delivery time, so the game and its tests see what a device would show and when.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/sys/DateTime.h"

class LocalNotification {
 public:
  struct Notice {
    int32_t id = 0;
    std::string title;
    std::string body;
    eng::sys::DateTime deliveryTime;
  };

  static LocalNotification& instance();

  void Initialize();
  bool initialized() const { return initialized_; }
  // A notice with the id of one still pending replaces it: one pending notice per id.
  void Schedule(int32_t id, const std::string& title, const std::string& body, eng::sys::DateTime deliveryTime);
  void CancelAll();
  const std::vector<Notice>& scheduled() const { return scheduled_; }

  // The application's focus changes (true: regained), passed on to the subscribers.
  eng::Event<bool> onApplicationFocus;
  void ApplicationFocusChanged(bool hasFocus) const { onApplicationFocus.Invoke(hasFocus); }

 private:
  bool initialized_ = false;
  std::vector<Notice> scheduled_;
};
