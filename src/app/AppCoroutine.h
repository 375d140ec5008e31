#pragma once
// Hosts routines for callers whose own object may not outlive them.
#include "engine/core/ComponentType.h"
#include "foundation/SingletoneBehaviour.h"

class AppCoroutine : public SingletoneBehaviour<AppCoroutine> {
  ENG_COMPONENT(AppCoroutine)

 public:
  static eng::Coroutine Run(eng::Routine routine);
  static void Stop(const eng::Coroutine& handle);
};
