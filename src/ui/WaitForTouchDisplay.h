#pragma once
// A routine wait that ends with a tap anywhere (only from the third frame after its creation, so the
// tap that started a flow does not end it), the back key (always consumed), its condition or its
// wall-clock time limit.
#include <cstdint>
#include <functional>

#include "engine/input/Gestures.h"
#include "engine/sys/DateTime.h"
#include "foundation/BackKeyObserver.h"

class WaitForTouchDisplay {
 public:
  using Condition = std::function<bool()>;
  using Priority = BackKeyObserver::Priority;

  explicit WaitForTouchDisplay(Priority priority = Priority::SceneUI);
  WaitForTouchDisplay(float timeout, Priority priority = Priority::SceneUI);
  WaitForTouchDisplay(Condition condition, Priority priority = Priority::SceneUI);
  WaitForTouchDisplay(WaitForTouchDisplay&& other) noexcept;
  WaitForTouchDisplay& operator=(WaitForTouchDisplay&&) = delete;
  ~WaitForTouchDisplay();

  bool keepWaiting();
  bool backKeyPressed() const { return _backKeyPressed; }

 private:
  void Listen();
  void Unlisten();
  void End();
  void OnFingerTap(const eng::TouchFinger& finger);
  bool OnPushBackKey();

  bool _keepWaiting = true;
  int32_t _instancedFrame = 0;
  float _timeout = -1.f;
  eng::sys::DateTime _beginDt;
  Condition _condFunc;
  bool _backKeyPressed = false;
  Priority _priority = Priority::SceneUI;
  bool _listening = false;
};
