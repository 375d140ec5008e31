/*
 * Deferred destruction marks an object pending, then hands it to the current engine's registry,
 * which frees it in a destroy pass; the immediate form skips the queue. Without an engine the
 * deferred form does nothing.
 */
#include "engine/core/Destroy.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLife.h"

namespace eng {

void Destroy(Object* object) {
  if (!object) return;
  Engine* engine = Engine::current();
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    // The pending test also looks at the parents, so a child of a marked object is not queued a
    // second time.
    if (go->pendingDestroy() || !engine) return;
    ObjectLife::MarkPendingDestroy(go);
    engine->objects().QueueDestroy(go);
    return;
  }
  if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->pendingDestroy() || c->gameObject()->pendingDestroy() || !engine) return;
    if (c == c->gameObject()->transform()) {
      Log::Warning("A Transform cannot be destroyed: " + c->gameObject()->name());
      return;
    }
    ObjectLife::MarkPendingDestroy(c);
    engine->objects().QueueDestroy(c);
    return;
  }
  Log::Warning("Only scene objects are destroyed this way; assets go through Resources::UnloadAsset");
}

void DestroyImmediate(Object* object) {
  if (object) ObjectLife::DestroyNow(object);
}

}  // namespace eng
