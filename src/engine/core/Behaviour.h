#pragma once
// A component with an enabled flag, the object hooks and a routine runner.
// Hook order and rules: see ObjectLife.cpp (creation, activation, Start, per-frame, destruction).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineTask.h"

namespace eng {

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void enabled(bool on);
  bool isActiveAndEnabled() const { return enabledState_; }

  // Runs the routine at once up to its first wait. Refused (warning, empty handle, nothing runs) on a
  // behaviour that is inactive or marked for destruction. The routine stops when this behaviour's
  // object becomes inactive or is destroyed; disabling the behaviour does not stop it.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& handle);
  void StopAllCoroutines();
  int runningRoutineCount() const { return static_cast<int>(routines_.size()); }

 protected:
  Behaviour() = default;

  virtual void OnCreated() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnRemoved() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend struct ObjectLife;
  friend class Engine;
  friend class FrameRoutines;
  friend class ObjectRegistry;

  std::vector<std::shared_ptr<RoutineTask>> routines_;
  size_t listIndex_ = 0;
  bool enabled_ = true;
  bool created_ = false;       // OnCreated ran
  bool enabledState_ = false;  // OnEnable ran and OnDisable has not since
  bool started_ = false;
  bool pendingStart_ = false;  // in the Start queue
};

}  // namespace eng
