#pragma once
// A reference that becomes none when its object is destroyed (at the end of the frame of eng::Destroy).
#include <cassert>
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace eng {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}   // NOLINT: none converts implicitly
  Ref(T* p) { reset(p); }  // NOLINT: raw pointers convert implicitly
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) {  // NOLINT
    reset(o.get());
  }

  T* get() const { return p_ && Object::IsAlive(slot_, gen_) ? p_ : nullptr; }
  void reset(T* p = nullptr) {
    p_ = p;
    if (p) {
      const Object* o = p;
      slot_ = o->slot();
      gen_ = o->generation();
    } else {
      slot_ = 0;
      gen_ = 0;
    }
  }

  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* p = get();
    assert(p && "eng::Ref used after its object was destroyed");
    return p;
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  T* p_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t gen_ = 0;
};

}  // namespace eng
