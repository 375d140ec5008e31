/*
 * Turns each listed member into a FieldRef: a kind, an untyped pointer and, for some kinds, a
 * table of functions that know the real type. MakeFieldRef picks kind and table at compile time,
 * and the visitor receives the result with the field's name. A visitor can therefore switch on the
 * kind and handle references, arrays and nested structs without being a template itself. A
 * FieldRef owns nothing and is good only while the field stays where it is.
 */
#pragma once
// The serialized fields of a component, listed once in its Fields() override:
//   void Fields(eng::FieldVisitor& f) override { f("_radius", _radius); f("_target", _target); }
// One list drives reading node documents, cloning (copy + reference remap) and dumps.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

class Component;
class FieldVisitor;
class GameObject;
class Object;

// Enum, Object, Array and Struct come with an ops table; for the other kinds ptr leads straight to
// a value of that C++ type and ops is null.
enum class FieldKind : int32_t {
  Bool,
  Int32,
  Int64,
  Float,
  Double,
  String,
  Vector2,
  Vector3,
  Color,
  Enum,
  Object,
  Array,
  Struct
};

struct FieldRef;

// Values travel as int64_t whatever the enum's underlying type. The setter casts without checking
// that the number names an enumerator.
struct EnumOps {
  int64_t (*get)(const void* field);
  void (*set)(void* field, int64_t value);
};

// What an object-reference field may point at.
enum class RefTarget : int32_t { GameObject, Component, Other };

// Ask accepts before set: the setter casts to the field's type, so an object of the wrong type
// would be stored as null.
struct ObjectOps {
  Object* (*get)(const void* field);
  void (*set)(void* field, Object* value);  // the value must be accepted
  bool (*accepts)(const Object* value);
  RefTarget target;
};

// A resize may move the elements, so a FieldRef taken from at before it must not be used
// afterwards.
struct ArrayOps {
  size_t (*size)(const void* field);
  void (*resize)(void* field, size_t n);
  FieldRef (*at)(void* field, size_t i);
};

struct StructOps {
  void (*visit)(void* field, FieldVisitor& v);
};

struct FieldRef {
  FieldKind kind;
  void* ptr;
  const void* ops = nullptr;  // EnumOps, ObjectOps, ArrayOps or StructOps by kind

  // These accessors do not check the kind; the caller must test it first, as a wrong one reads the
  // table as another type.
  const EnumOps& enumOps() const { return *static_cast<const EnumOps*>(ops); }
  const ObjectOps& objectOps() const { return *static_cast<const ObjectOps*>(ops); }
  const ArrayOps& arrayOps() const { return *static_cast<const ArrayOps*>(ops); }
  const StructOps& structOps() const { return *static_cast<const StructOps*>(ops); }
};

// Declared ahead of its definition because the visitor and the array table below both call it.
template <class T>
FieldRef MakeFieldRef(T& value);

class FieldVisitor {
 public:
  // The FieldRef is a temporary that ends with the call; a visitor that needs it later has to copy
  // it.
  virtual void Visit(std::string_view name, const FieldRef& field) = 0;

  template <class T>
  void operator()(std::string_view name, T& value) {
    Visit(name, MakeFieldRef(value));
  }

 protected:
  // Protected and not virtual, so a visitor cannot be deleted through this base.
  ~FieldVisitor() = default;
};

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class A>
struct IsVector<std::vector<bool, A>> : std::false_type {};  // no addressable elements
template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) {
  t.Fields(v);
};

// The base class test needs U to be a complete type, so code that visits a reference field must
// include the definition of its target.
template <class U>
constexpr RefTarget TargetOf() {
  if constexpr (std::is_base_of_v<GameObject, U>) {
    return RefTarget::GameObject;
  } else if constexpr (std::is_base_of_v<Component, U>) {
    return RefTarget::Component;
  } else {
    return RefTarget::Other;
  }
}

// Null is accepted, since clearing a reference is valid for any target type; otherwise the
// object's dynamic type decides.
template <class U>
bool Accepts(const Object* o) {
  return o == nullptr || dynamic_cast<const U*>(o) != nullptr;
}

template <class U>
inline constexpr ObjectOps kPtrOps = {[](const void* f) -> Object* { return *static_cast<U* const*>(f); },
                                      [](void* f, Object* v) { *static_cast<U**>(f) = dynamic_cast<U*>(v); },
                                      &Accepts<U>, TargetOf<U>()};

template <class U>
inline constexpr ObjectOps kRefOps = {[](const void* f) -> Object* { return static_cast<const Ref<U>*>(f)->get(); },
                                      [](void* f, Object* v) { static_cast<Ref<U>*>(f)->reset(dynamic_cast<U*>(v)); },
                                      &Accepts<U>, TargetOf<U>()};

template <class E>
inline constexpr EnumOps kEnumOps = {[](const void* f) { return static_cast<int64_t>(*static_cast<const E*>(f)); },
                                     [](void* f, int64_t v) { *static_cast<E*>(f) = static_cast<E>(v); }};

// Elements go through MakeFieldRef again, so nesting works: in a vector of vectors of float, at
// gives another Array, whose at gives a Float.
template <class V>
inline constexpr ArrayOps kArrayOps = {[](const void* f) { return static_cast<const V*>(f)->size(); },
                                       [](void* f, size_t n) { static_cast<V*>(f)->resize(n); },
                                       [](void* f, size_t i) { return MakeFieldRef((*static_cast<V*>(f))[i]); }};

template <class S>
inline constexpr StructOps kStructOps = {[](void* f, FieldVisitor& v) { static_cast<S*>(f)->Fields(v); }};

}  // namespace detail

// The types are matched exactly: int16_t or an unsigned integer matches no branch. The vector and
// colour types are tested before HasFields, so they keep their own kinds. A
// std::vector<Ref<GameObject>> becomes an Array whose elements are of kind Object with target
// GameObject.
template <class T>
FieldRef MakeFieldRef(T& value) {
  void* p = &value;
  if constexpr (std::is_same_v<T, bool>) {
    return {FieldKind::Bool, p};
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return {FieldKind::Int32, p};
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return {FieldKind::Int64, p};
  } else if constexpr (std::is_same_v<T, float>) {
    return {FieldKind::Float, p};
  } else if constexpr (std::is_same_v<T, double>) {
    return {FieldKind::Double, p};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return {FieldKind::String, p};
  } else if constexpr (std::is_same_v<T, Vector2>) {
    return {FieldKind::Vector2, p};
  } else if constexpr (std::is_same_v<T, Vector3>) {
    return {FieldKind::Vector3, p};
  } else if constexpr (std::is_same_v<T, Color>) {
    return {FieldKind::Color, p};
  } else if constexpr (std::is_enum_v<T>) {
    return {FieldKind::Enum, p, &detail::kEnumOps<T>};
  } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_pointer_t<T>>) {
    return {FieldKind::Object, p, &detail::kPtrOps<std::remove_pointer_t<T>>};
  } else if constexpr (detail::IsRef<T>::value) {
    return {FieldKind::Object, p, &detail::kRefOps<typename detail::IsRef<T>::Target>};
  } else if constexpr (detail::IsVector<T>::value) {
    return {FieldKind::Array, p, &detail::kArrayOps<T>};
  } else if constexpr (detail::HasFields<T>) {
    return {FieldKind::Struct, p, &detail::kStructOps<T>};
  } else {
    // The condition depends on T, so it fails only when a type really reaches this branch; a plain
    // false could be rejected without any use.
    static_assert(sizeof(T) == 0, "this type cannot be a serialized field");
  }
}

}  // namespace eng
