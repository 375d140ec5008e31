/*
 * Switches a behaviour on and off and controls its routines. Turning the flag leads to ObjectLife,
 * routines are started by the engine's runner, and routines_ is the list that both stop methods
 * take tasks from before stopping them.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/FrameRoutines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLife.h"

namespace eng {

Behaviour::~Behaviour() {
  StopAllCoroutines();
}

void Behaviour::enabled(bool on) {
  if (enabled_ == on) return;
  // Set before ObjectLife is called, so code run from there reads the new value and setting it
  // again returns at once.
  enabled_ = on;
  GameObject* go = gameObject();
  if (!go) return;
  if (on) {
    // On an inactive object only the flag changes.
    if (go->activeInHierarchy() && !pendingDestroy()) ObjectLife::Awaken(this);
  } else {
    ObjectLife::Disable(this);
  }
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
  GameObject* go = gameObject();
  Engine* engine = Engine::current();
  if (!engine || !go || !go->activeInHierarchy() || pendingDestroy() || go->pendingDestroy()) {
    Log::Warning("Coroutine couldn't be started because the game object '" + (go ? go->name() : std::string()) +
                 "' is inactive or destroyed");
    return {};
  }
  return engine->routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& handle) {
  std::shared_ptr<RoutineTask> task = handle.task();
  // A handle of another behaviour's routine is ignored.
  if (!task || task->owner() != this) return;
  auto it = std::find(routines_.begin(), routines_.end(), task);
  if (it != routines_.end()) routines_.erase(it);
  task->Stop();
}

void Behaviour::StopAllCoroutines() {
  if (routines_.empty()) return;
  std::vector<std::shared_ptr<RoutineTask>> tasks;
  // The loop walks a local list, so it stays valid if stopping a task changes routines_.
  tasks.swap(routines_);
  for (auto& t : tasks) t->Stop();
}

}  // namespace eng
