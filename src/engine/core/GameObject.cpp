/*
 * Builds game objects around a Transform and derives their scene, activity and pending state by
 * walking up the parents. The scene is read from the root alone, so a child needs no scene pointer
 * of its own. New objects normally go through Place into a scene or under a parent; detached ones
 * skip it, and without a scene they count as inactive, are not registered and do not awaken.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLife.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneData.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// The Transform is the first entry of components_, which owns it; transform_ is only a shortcut to
// it.
GameObject::GameObject(std::string name, bool rect) : Object(std::move(name)) {
  auto t = rect ? std::unique_ptr<Transform>(new RectTransform()) : std::unique_ptr<Transform>(new Transform());
  t->gameObject_ = this;
  transform_ = t.get();
  components_.push_back(std::move(t));
}

// Popping from the back fixes the order, which the vector's own destructor does not promise.
GameObject::~GameObject() {
  // Children first, then the components (the Transform, which owns the children, last).
  transform_->children_.clear();
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Place(std::unique_ptr<GameObject>(new GameObject(std::move(name))), parent);
}

GameObject* GameObject::CreateRect(std::string name, Transform* parent) {
  return Place(std::unique_ptr<GameObject>(new GameObject(std::move(name), true)), parent);
}

std::unique_ptr<GameObject> GameObject::CreateDetachedRect(std::string name) {
  return std::unique_ptr<GameObject>(new GameObject(std::move(name), true));
}

// With a parent no engine is asked for here. Without either, the new object is freed on return and
// the caller gets null.
GameObject* GameObject::Place(std::unique_ptr<GameObject> go, Transform* parent) {
  if (parent) return ObjectLife::Attach(std::move(go), parent, nullptr);
  Engine* engine = Engine::current();
  if (!engine) {
    Log::Error("GameObject::Create needs a running engine: " + go->name());
    return nullptr;
  }
  return ObjectLife::Attach(std::move(go), nullptr, engine->scenes().active());
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
  return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

SceneData* GameObject::sceneOf() const {
  const GameObject* go = this;
  while (Transform* p = go->transform_->parent()) go = p->gameObject();
  return go->scene_;
}

Scene GameObject::scene() const {
  SceneData* s = sceneOf();
  return s ? Scene(s->handle) : Scene();
}

// One inactive ancestor is enough: with A active, B inactive and C active below it, C gives false.
// A tree whose root has no scene is inactive as a whole.
bool GameObject::activeInHierarchy() const {
  const GameObject* go = this;
  for (;;) {
    if (!go->activeSelf_) return false;
    Transform* p = go->transform_->parent();
    if (!p) break;
    go = p->gameObject();
  }
  return go->scene_ != nullptr;
}

// A mark on an ancestor counts, so marking the top of a tree covers everything below it.
bool GameObject::pendingDestroy() const {
  for (const GameObject* go = this; go;
       go = go->transform_->parent() ? go->transform_->parent()->gameObject() : nullptr) {
    if (go->pendingDestroy_) return true;
  }
  return false;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Once destruction has begun only the flag changes, and no activation or deactivation runs.
  if (destroying_) {
    activeSelf_ = active;
    return;
  }
  // Comparing the state before and after means that under an inactive parent just the flag
  // changes; hooks wait until the whole chain is active.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  bool now = activeInHierarchy();
  if (!was && now) {
    ObjectLife::Activate(this);
  } else if (was && !now) {
    ObjectLife::Deactivate(this);
  }
}

Component* GameObject::Attach(std::unique_ptr<Component> owned) {
  Component* c = owned.get();
  // The owner and the list entry are set before Awaken, so the component's hooks already find it
  // on its object.
  c->gameObject_ = this;
  components_.push_back(std::move(owned));
  if (inScene()) {
    if (Engine* e = Engine::current()) e->objects().Add(c);
    if (auto* b = dynamic_cast<Behaviour*>(c); b && activeInHierarchy() && !destroying_) ObjectLife::Awaken(b);
  }
  return c;
}

Component* GameObject::AddComponent(const ComponentType& type) {
  if (!type.create) {
    Log::Error("Component type cannot be created: " + type.name);
    return nullptr;
  }
  return Attach(type.create());
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  Engine* engine = Engine::current();
  if (!engine) return nullptr;
  for (Component* c : engine->objects().components()) {
    // Each object is considered once, through its Transform, in the order of the component list.
    // Null entries are skipped.
    if (!c || c != c->gameObject()->transform()) continue;
    GameObject* go = c->gameObject();
    if (go->tag_ == tag && go->activeInHierarchy() && !go->pendingDestroy()) return go;
  }
  return nullptr;
}

}  // namespace eng
