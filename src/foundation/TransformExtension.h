#pragma once
// Node lookups by path below a transform.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class TransformExtension {
 public:
  // The node at the path directly under this one; otherwise the first found by the same rule in
  // each child, depth first in child order.
  static eng::Transform* FindRecursive(const eng::Transform* t, std::string_view path);
  static eng::GameObject* GetGameObjectIfFound(const eng::Transform* t, std::string_view path);

  template <class T>
  static T* GetComponentIfFound(const eng::Transform* t, std::string_view path) {
    const eng::Transform* found = t->Find(path);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
  }

  static std::string HirarchyPath(const eng::Transform* t);
};
