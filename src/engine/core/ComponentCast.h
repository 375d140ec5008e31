#pragma once
// A component cast to T, as dynamic_cast would answer it, with the answer kept per dynamic type: the
// scene walks test thousands of components a frame, and a failed dynamic_cast compares type names along
// the whole hierarchy. Whether a type derives from T never changes, so what is kept never goes stale.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

namespace detail {
// Whether components of the dynamic type numbered `type` are T: 0 not asked yet, 1 they are, -1 they
// are not. Kept for the whole process, as the numbers are.
template <class T>
int8_t& CastAnswer(uint32_t type) {
  static std::vector<int8_t> answers;
  if (type >= answers.size()) answers.resize(type + 1, 0);
  return answers[type];
}
}  // namespace detail

template <class T>
T* ComponentCast(Component* c) {
  using Plain = std::remove_cv_t<T>;
  if constexpr (std::is_base_of_v<Component, Plain>) {
    if (c == nullptr) return nullptr;
    int8_t& isT = detail::CastAnswer<Plain>(c->dynamicTypeNumber());
    if (isT == 0) isT = dynamic_cast<Plain*>(c) != nullptr ? 1 : -1;
    return isT > 0 ? static_cast<Plain*>(c) : nullptr;
  } else {
    // An interface beside the component hierarchy is reached by a cross cast.
    return dynamic_cast<T*>(c);
  }
}

}  // namespace eng
