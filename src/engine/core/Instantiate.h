#pragma once
// Clones a template or a live node: each component's serialized fields are copied, and references that
// point inside the cloned tree are remapped to the clones (others stay). The clone's hooks run inside
// Instantiate. Without a parent the clone is a root of the active scene; its name gets "(Clone)".
#include <memory>
#include <type_traits>

#include "engine/core/GameObject.h"

namespace eng {

class Transform;

GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = true);

// Clones the component's whole object and returns the clone's counterpart of the component.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent = nullptr,
                                                        bool worldPositionStays = true);

// A detached copy (no hooks, same name); `counterpart` receives the clone of `component` when given.
std::unique_ptr<GameObject> CloneDetached(const GameObject* original, const Component* component = nullptr,
                                          Component** counterpart = nullptr);

namespace detail {
Component* InstantiateComponent(const Component* original, Transform* parent, bool worldPositionStays);
}

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent, bool worldPositionStays) {
  return static_cast<T*>(detail::InstantiateComponent(original, parent, worldPositionStays));
}

}  // namespace eng
