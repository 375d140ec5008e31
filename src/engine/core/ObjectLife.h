#pragma once
// Engine-internal steps of an object's life: registration, activation walks, teardown and freeing.
// Game code uses GameObject, Behaviour, Destroy and Instantiate instead.
#include <exception>
#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace eng {

class Behaviour;
class Component;
class GameObject;
class Object;
class Transform;
struct SceneData;

struct ObjectLife {
  // Adds the tree's components to the engine's lists (scene trees only).
  static void Register(GameObject* go);
  // Runs the creation/enable hooks of a tree that has just become active in the hierarchy.
  static void Activate(GameObject* go);
  // Runs the disable hooks and stops the routines of a tree that has just become inactive.
  static void Deactivate(GameObject* go);
  static void Awaken(Behaviour* b);
  static void Disable(Behaviour* b);

  // Destruction steps on the tree (hooks, routines stopped, unregistered) without freeing it.
  static void Teardown(GameObject* go);
  static void TeardownComponent(Component* c);
  // Teardown, then free.
  static void DestroyNow(Object* o);

  // Takes a node out of its parent or scene.
  static std::unique_ptr<GameObject> Detach(GameObject* go);
  // Puts a detached tree under `parent` (or, without one, into `scene` as a root at `index`, -1 = last),
  // registers it and runs its hooks when it becomes active.
  static GameObject* Attach(std::unique_ptr<GameObject> go, Transform* parent, SceneData* scene, int index = -1);

  // Moves a root to another scene (no hooks: its activity does not change).
  static void MoveRoot(GameObject* root, SceneData* scene);

  static void MarkPendingDestroy(GameObject* go);
  static void MarkPendingDestroy(Component* c);

  static void LogHookError(const Component* c, std::string_view hook, std::exception_ptr e);
  // Runs a hook; an exception escaping it is logged and the caller goes on with the next one.
  template <class F>
  static void Call(Behaviour* b, std::string_view hook, F&& f) {
    try {
      f();
    } catch (...) {
      LogHookError(b, hook, std::current_exception());
    }
  }
};

}  // namespace eng
