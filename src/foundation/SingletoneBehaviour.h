#pragma once
// Base of the long-lived managers: one instance per concrete type, found on first use, registered
// when created, cleared when removed; a start routine that waits for the system set-up.
#include "engine/core/Behaviour.h"
#include "engine/core/FindObjects.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class SingletoneBehaviourBase : public eng::Behaviour {
 public:
  // Set by the system object when its set-up has finished.
  static inline eng::ProcessStatic<bool> systemSetupDone{false};

  bool systemReady() const { return systemReady_; }

 protected:
  virtual void OnSystemReady() {}
  // Runs once, when the object first becomes active: waits for the system set-up. The system
  // object overrides it to run the set-up itself.
  virtual eng::Routine CoStartup();
  void Start() override;
  void BecomeReady();

 private:
  bool systemReady_ = false;
};

template <class T>
class SingletoneBehaviour : public SingletoneBehaviourBase {
 public:
  // The single live object of type T, searched among the live objects while the slot is empty.
  static T* instance() {
    auto& s = *slot();
    if (!s) s = eng::Ref<T>(eng::FindFirstObjectOfType<T>());
    return s.get();
  }

 protected:
  void OnCreated() override {
    if (!*slot()) *slot() = eng::Ref<T>(static_cast<T*>(this));
  }
  void OnRemoved() override {
    if (slot()->get() == this) slot()->reset();
  }

 private:
  static eng::ProcessStatic<eng::Ref<T>>& slot() {
    static eng::ProcessStatic<eng::Ref<T>> s;
    return s;
  }
};
