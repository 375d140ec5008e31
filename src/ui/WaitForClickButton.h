#pragma once
// A routine wait that ends when the button is clicked (or the back key presses it), when its condition
// holds, or when its wall-clock time limit is reached. The listener and the back-key binding are
// removed when the wait ends or is destroyed.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/sys/DateTime.h"
#include "foundation/BackKeyObserver.h"

class UIButton;

class WaitForClickButton {
 public:
  using Condition = std::function<bool()>;
  using Priority = BackKeyObserver::Priority;

  explicit WaitForClickButton(UIButton* button, Priority priority = Priority::SceneUI);
  // A timeout below 0 is none; 0 ends the wait at its first poll.
  WaitForClickButton(UIButton* button, float timeout, Priority priority = Priority::SceneUI);
  WaitForClickButton(UIButton* button, Condition condition, Priority priority = Priority::SceneUI);
  WaitForClickButton(WaitForClickButton&& other) noexcept;
  WaitForClickButton& operator=(WaitForClickButton&&) = delete;
  ~WaitForClickButton();

  bool keepWaiting();

 private:
  void Listen();
  void Unlisten();
  void End();
  void OnClick();

  bool _keepWaiting = true;
  float _timeout = -1.f;
  eng::sys::DateTime _beginDt;
  eng::Ref<UIButton> _button;
  Condition _condFunc;
  Priority _priority = Priority::SceneUI;
  bool _listening = false;
};
