#pragma once
// Global lookups over live scene components in creation order; objects marked for destruction and
// detached trees (templates) are never found.
#include <vector>

#include "engine/core/Component.h"

namespace eng {

namespace detail {
const std::vector<Component*>* LiveComponents();
bool Findable(const Component* c, bool includeInactive);
}  // namespace detail

template <class T>
T* FindFirstObjectOfType(bool includeInactive = false) {
  const std::vector<Component*>* list = detail::LiveComponents();
  if (!list) return nullptr;
  for (Component* c : *list) {
    if (!c) continue;
    if (auto* t = dynamic_cast<T*>(c); t && detail::Findable(c, includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  const std::vector<Component*>* list = detail::LiveComponents();
  if (!list) return out;
  for (Component* c : *list) {
    if (!c) continue;
    if (auto* t = dynamic_cast<T*>(c); t && detail::Findable(c, includeInactive)) out.push_back(t);
  }
  return out;
}

}  // namespace eng
