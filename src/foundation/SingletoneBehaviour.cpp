#include "foundation/SingletoneBehaviour.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"

namespace {
// The type's own name, without its namespaces ("Battle.BattleCtrl" logs as "BattleCtrl").
std::string ShortTypeName(const eng::Component& c) {
  const eng::ComponentType* type = c.componentType();
  if (type == nullptr) return "SingletoneBehaviour";
  const std::string& name = type->name;
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(dot + 1);
}
}  // namespace

void SingletoneBehaviourBase::Start() {
  // A manager that removed itself when created (a duplicate, the debug menu) has nothing to set up.
  if (gameObject()->pendingDestroy()) return;
  StartCoroutine(CoStartup());
}

eng::Routine SingletoneBehaviourBase::CoStartup() {
  if (*systemSetupDone) {
    BecomeReady();
    co_return;
  }
  do {
    co_await eng::NextFrame();
  } while (!*systemSetupDone);
  co_await eng::NextFrame();
  BecomeReady();
}

void SingletoneBehaviourBase::BecomeReady() {
  systemReady_ = true;
  eng::Log::Info("OnSystemReady: " + ShortTypeName(*this));
  OnSystemReady();
}
