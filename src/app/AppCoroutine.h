#pragma once
// Hosts routines for callers whose own object may not outlive them.
#include "app/SingletoneBehaviour.h"
#include "engine/core/ComponentType.h"

class AppCoroutine : public SingletoneBehaviour<AppCoroutine> {
  ENG_COMPONENT(AppCoroutine)

 public:
  static eng::Coroutine Run(eng::Routine routine);
  static void Stop(const eng::Coroutine& handle);
};
