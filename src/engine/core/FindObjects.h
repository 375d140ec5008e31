#pragma once
// Global lookups over live scene components in creation order; objects marked for destruction and
// detached trees (templates) are never found.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"

namespace eng {

namespace detail {
const std::vector<Component*>* LiveComponents();
// How many live components there are of each dynamic type number.
const std::vector<uint32_t>* LiveByType();
bool Findable(const Component* c, bool includeInactive);

// False when no live component can be a T, without walking them all: none of a type known to be a T,
// none of a type not asked about yet.
template <class T>
bool MayBeLive() {
  if constexpr (std::is_base_of_v<Component, std::remove_cv_t<T>>) {
    const std::vector<uint32_t>* live = LiveByType();
    for (uint32_t type = 1; type < live->size(); ++type) {
      if ((*live)[type] > 0 && CastAnswer<std::remove_cv_t<T>>(type) >= 0) return true;
    }
    return false;
  } else {
    return true;
  }
}
}  // namespace detail

template <class T>
T* FindFirstObjectOfType(bool includeInactive = false) {
  const std::vector<Component*>* list = detail::LiveComponents();
  if (!list || !detail::MayBeLive<T>()) return nullptr;
  for (Component* c : *list) {
    if (!c) continue;
    if (auto* t = ComponentCast<T>(c); t && detail::Findable(c, includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  const std::vector<Component*>* list = detail::LiveComponents();
  if (!list || !detail::MayBeLive<T>()) return out;
  for (Component* c : *list) {
    if (!c) continue;
    if (auto* t = ComponentCast<T>(c); t && detail::Findable(c, includeInactive)) out.push_back(t);
  }
  return out;
}

}  // namespace eng
