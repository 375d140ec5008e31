/*
 * Ties component classes to text names so that they can be found and created by name.
 * ENG_COMPONENT gives a class one static ComponentType, built by Make, and a static member whose
 * initialisation hands it to ComponentRegistry. Find then leads from the name to the create and
 * isInstance functions.
 */
#pragma once
// Component types known by name, for node documents and cloning. Inside a component class:
//   class TouchRect : public eng::Behaviour { ENG_COMPONENT(TouchRect) … };
// registers "TouchRect" ("Battle::BattleCtrl" registers as "Battle.BattleCtrl").
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace eng {

class Component;

struct ComponentType {
  std::string name;
  std::unique_ptr<Component> (*create)() = nullptr;  // none for abstract types
  // True for classes derived from the type as well, false for null.
  bool (*isInstance)(const Component* c) = nullptr;

  template <class T>
  static ComponentType Make(std::string_view spelled) {
    ComponentType t;
    t.name = DottedName(spelled);
    // A type that is abstract or has no default constructor open to this code keeps a null create,
    // so callers must test it.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      t.create = [] { return std::unique_ptr<Component>(new T()); };
    }
    t.isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    return t;
  }
  // Drops spaces and a leading "::" and turns each other "::" into a dot: "::A :: B" becomes
  // "A.B".
  static std::string DottedName(std::string_view spelled);
};

class ComponentRegistry {
 public:
  // Keeps the address, so the type must outlive the registry's use. For a name already taken it
  // returns false and the first entry stays.
  static bool Register(const ComponentType& type);
  static const ComponentType* Find(std::string_view name);
};

}  // namespace eng

// The name is T as spelled, so a namespace appears in it only if written out. Members that follow
// the macro are public until the class says otherwise.
#define ENG_COMPONENT(T)                                                                      \
 public:                                                                                      \
  static const ::eng::ComponentType& StaticType() {                                           \
    static const ::eng::ComponentType type = ::eng::ComponentType::Make<T>(#T);               \
    return type;                                                                              \
  }                                                                                           \
  const ::eng::ComponentType* componentType() const override {                                \
    return &StaticType();                                                                     \
  }                                                                                           \
                                                                                              \
 private:                                                                                     \
  static inline const bool engRegistered_ = ::eng::ComponentRegistry::Register(StaticType()); \
                                                                                              \
 public:
