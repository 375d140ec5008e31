#pragma once
// A part attached to exactly one GameObject. Engine-created: AddComponent<T>() or a node document.
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace eng {

class FieldVisitor;
class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // The serialized fields (documents, cloning).
  virtual void Fields(FieldVisitor&) {}
  // Set by ENG_COMPONENT; a component without it cannot be cloned or named in documents.
  virtual const ComponentType* componentType() const { return nullptr; }

  // Marked by eng::Destroy, freed in the destroy phase.
  bool pendingDestroy() const { return pendingDestroy_; }

  // A small number for its dynamic type, the same for every component of that type: what
  // eng::ComponentCast keeps its answers by. Given on first asking, once the component is built.
  uint32_t dynamicTypeNumber() const {
    if (dynamicTypeNumber_ == 0) dynamicTypeNumber_ = NumberType(typeid(*this));
    return dynamicTypeNumber_;
  }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class ObjectRegistry;
  friend struct ObjectLife;
  static uint32_t NumberType(const std::type_info& type);
  GameObject* gameObject_ = nullptr;
  size_t registryIndex_ = 0;
  bool pendingDestroy_ = false;
  bool registered_ = false;
  mutable uint32_t dynamicTypeNumber_ = 0;  // none yet
};

}  // namespace eng
