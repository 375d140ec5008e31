#pragma once
// A scene node: name, tag, layer, active flag, components (the Transform first) and, through its
// Transform, children. Scenes own their roots; game code never deletes a node, it calls eng::Destroy.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace eng {

struct SceneData;

class GameObject final : public Object {
 public:
  // A new active node under `parent`, or a root of the active scene. Hooks of components added
  // later run as they are added.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // A node outside every scene (documents, templates, clones being built): no hooks run on it.
  static std::unique_ptr<GameObject> CreateDetached(std::string name);
  // The same for canvas nodes: their transform is a RectTransform.
  static GameObject* CreateRect(std::string name, Transform* parent = nullptr);
  static std::unique_ptr<GameObject> CreateDetachedRect(std::string name);
  ~GameObject() override;

  Transform* transform() const { return transform_; }

  const std::string& tag() const { return tag_; }
  void tag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int32_t layer() const { return layer_; }
  void layer(int32_t l) { layer_ = l; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // The scene holding this node's root; invalid for detached trees.
  Scene scene() const;
  // Part of a loaded scene (or the keep-alive scene), not a detached tree.
  bool inScene() const { return sceneOf() != nullptr; }
  // Marked by eng::Destroy (itself or an ancestor), freed in the destroy phase.
  bool pendingDestroy() const;

  template <class T>
  T* AddComponent() {
    static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>);
    return static_cast<T*>(Attach(std::unique_ptr<Component>(new T())));
  }
  // By registered type; none for abstract or unknown types.
  Component* AddComponent(const ComponentType& type);

  size_t componentCount() const { return components_.size(); }
  Component* GetComponentAt(size_t i) const { return i < components_.size() ? components_[i].get() : nullptr; }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = ComponentCast<T>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    return out;
  }
  // Depth-first, this node first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // The first active node with this tag, in creation order.
  static GameObject* FindWithTag(std::string_view tag);

 private:
  friend struct ObjectLife;
  friend class Transform;
  explicit GameObject(std::string name, bool rect = false);
  static GameObject* Place(std::unique_ptr<GameObject> go, Transform* parent);
  Component* Attach(std::unique_ptr<Component> c);
  SceneData* sceneOf() const;
  template <class T>
  void Collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  std::string tag_ = "Untagged";
  int32_t layer_ = 0;
  bool activeSelf_ = true;
  bool pendingDestroy_ = false;
  bool destroying_ = false;
  SceneData* scene_ = nullptr;  // roots only
};

template <class T>
void GameObject::Collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy()) return;
  for (const auto& c : components_) {
    if (auto* t = ComponentCast<T>(c.get())) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (int i = 0; i < transform_->childCount(); ++i) {
    transform_->GetChild(i)->gameObject()->Collect(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  Collect(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  Collect(out, includeInactive, false);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace eng
