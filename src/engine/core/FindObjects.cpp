/*
 * Gives the lookup templates the current engine's live lists, or null when there is no engine.
 */
#include "engine/core/FindObjects.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng::detail {

const std::vector<Component*>* LiveComponents() {
  Engine* e = Engine::current();
  return e ? &e->objects().components() : nullptr;
}

const std::vector<uint32_t>* LiveByType() {
  Engine* e = Engine::current();
  return e ? &e->objects().liveByType() : nullptr;
}

// The component's own mark is tested too, since a component can be destroyed without its object.
bool Findable(const Component* c, bool includeInactive) {
  if (c->pendingDestroy() || c->gameObject()->pendingDestroy()) return false;
  return includeInactive || c->gameObject()->activeInHierarchy();
}

}  // namespace eng::detail
