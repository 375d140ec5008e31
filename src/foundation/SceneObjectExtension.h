#pragma once
// Component lookups on scene objects beyond the engine's own. The shallow search decides which
// animators a screen collects, so its order and cut-off are exact.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class SceneObjectExtension {
 public:
  template <class T>
  static T* GetComponentAsSafe(const eng::GameObject* obj) {
    return obj ? obj->GetComponent<T>() : nullptr;
  }

  // Only when the object exists and is in the other state, so one already there is left alone.
  static void SetActiveAsSafe(eng::GameObject* obj, bool active) {
    if (obj != nullptr && obj->activeSelf() != active) obj->SetActive(active);
  }

  template <class T>
  static T* GetOrAddComponent(eng::GameObject* obj) {
    if (T* found = obj->GetComponent<T>()) return found;
    return obj->AddComponent<T>();
  }

  // From the parent upwards (not the object itself), active or not; none at the root or without a parent.
  template <class T>
  static T* GetComponentInParentWithInActive(const eng::GameObject* obj) {
    for (const eng::Transform* t = obj->transform()->parent(); t; t = t->parent()) {
      if (T* found = t->gameObject()->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  // The object's own Ts first, then those of its descendants depth first.
  template <class T>
  static std::vector<T*> GetComponentsInChildrenWithThis(const eng::GameObject* obj, bool includeInactive) {
    std::vector<T*> out = obj->GetComponents<T>();
    const eng::Transform* t = obj->transform();
    for (int i = 0; i < t->childCount(); ++i) {
      const std::vector<T*> below = t->GetChild(i)->gameObject()->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), below.begin(), below.end());
    }
    return out;
  }

  // Children in order: a child with a T gives it and hides everything below it; a child without one
  // is searched the same way. The object's own T is not taken.
  template <class T>
  static std::vector<T*> GetComponentsInChildrenShallow(const eng::GameObject* obj) {
    std::vector<T*> out;
    CollectShallow(obj->transform(), out);
    return out;
  }

 private:
  template <class T>
  static void CollectShallow(const eng::Transform* t, std::vector<T*>& out) {
    for (int i = 0; i < t->childCount(); ++i) {
      const eng::Transform* child = t->GetChild(i);
      if (T* found = child->gameObject()->GetComponent<T>())
        out.push_back(found);
      else
        CollectShallow(child, out);
    }
  }
};
