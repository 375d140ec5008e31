/*
 * Takes nodes through attachment, activation, deactivation and teardown, and calls the behaviour
 * hooks on the way. Attach links a tree, registers its components and then activates it;
 * DestroyNow marks the tree, tears it down, unlinks it and frees it last. Flags on each behaviour
 * record which hooks have run, so a repeated walk does not run them again. Hooks may change the
 * tree under a walk, so the walks that call them go by index and read the size anew at each step.
 */
#include "engine/core/ObjectLife.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneData.h"
#include "engine/core/Transform.h"

namespace eng {

void ObjectLife::LogHookError(const Component* c, std::string_view hook, std::exception_ptr e) {
  std::string owner = c && c->gameObject() ? c->gameObject()->name() : std::string("?");
  Log::Error("Exception in " + std::string(hook) + " of " + owner + ": " + ExceptionText(e));
}

// Does nothing without a running engine. Inactive nodes are registered too, and components already
// registered are skipped.
void ObjectLife::Register(GameObject* go) {
  Engine* engine = Engine::current();
  if (!engine) return;
  for (auto& c : go->components_) {
    if (!c->registered_) engine->objects().Add(c.get());
  }
  for (auto& child : go->transform_->children_) Register(child.get());
}

// Creation order inside one object is component order; a parent comes before its children.
void ObjectLife::Activate(GameObject* go) {
  for (size_t i = 0; i < go->components_.size(); ++i) {
    // Checked before each component because the previous hook may have switched the node off; the
    // rest then wait for the next activation.
    if (!go->activeInHierarchy()) return;
    if (auto* b = dynamic_cast<Behaviour*>(go->components_[i].get())) Awaken(b);
  }
  Transform* t = go->transform_;
  for (size_t i = 0; i < t->children_.size(); ++i) {
    if (!go->activeInHierarchy()) return;
    GameObject* child = t->children_[i].get();
    if (child->activeSelf_) Activate(child);
  }
}

void ObjectLife::Deactivate(GameObject* go) {
  for (size_t i = 0; i < go->components_.size(); ++i) {
    if (auto* b = dynamic_cast<Behaviour*>(go->components_[i].get())) {
      Disable(b);
      b->StopAllCoroutines();
    }
  }
  Transform* t = go->transform_;
  for (size_t i = 0; i < t->children_.size(); ++i) {
    GameObject* child = t->children_[i].get();
    // A child switched off by itself was not active before, so its subtree has nothing to disable.
    if (child->activeSelf_) Deactivate(child);
  }
}

// OnCreated runs once, even for a disabled behaviour, as long as its node is active.
void ObjectLife::Awaken(Behaviour* b) {
  if (!b->created_) {
    b->created_ = true;
    Call(b, "OnCreated", [b] { b->OnCreated(); });
  }
  // Tested after OnCreated, which may have disabled the behaviour or its node.
  if (b->enabled_ && !b->enabledState_ && b->gameObject_->activeInHierarchy()) {
    // Set before the hook, so a nested activation from inside OnEnable does not call it a second
    // time.
    b->enabledState_ = true;
    if (!b->started_ && !b->pendingStart_) {
      if (Engine* e = Engine::current()) e->objects().QueueStart(b);
    }
    Call(b, "OnEnable", [b] { b->OnEnable(); });
  }
}

void ObjectLife::Disable(Behaviour* b) {
  // Lets Teardown follow Deactivate without a second OnDisable.
  if (!b->enabledState_) return;
  b->enabledState_ = false;
  Call(b, "OnDisable", [b] { b->OnDisable(); });
}

void ObjectLife::MarkPendingDestroy(GameObject* go) {
  go->pendingDestroy_ = true;
  for (auto& c : go->components_) c->pendingDestroy_ = true;
  for (auto& child : go->transform_->children_) MarkPendingDestroy(child.get());
}

void ObjectLife::MarkPendingDestroy(Component* c) {
  c->pendingDestroy_ = true;
}

void ObjectLife::TeardownComponent(Component* c) {
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    Disable(b);
    b->StopAllCoroutines();
    // OnRemoved pairs with OnCreated: a behaviour that was never awakened does not get it.
    if (b->created_) {
      b->created_ = false;
      Call(b, "OnRemoved", [b] { b->OnRemoved(); });
    }
  }
  // Unregistered after the hooks, so the component is still in the engine's lists while they run.
  if (c->registered_) {
    if (Engine* e = Engine::current()) e->objects().Remove(c);
  }
}

void ObjectLife::Teardown(GameObject* go) {
  // Set before any hook, so a DestroyNow on this node from one of its own hooks returns early
  // instead of freeing the tree in mid-walk.
  go->destroying_ = true;
  for (size_t i = 0; i < go->components_.size(); ++i) TeardownComponent(go->components_[i].get());
  Transform* t = go->transform_;
  for (size_t i = 0; i < t->children_.size(); ++i) Teardown(t->children_[i].get());
}

void ObjectLife::DestroyNow(Object* o) {
  if (auto* go = dynamic_cast<GameObject*>(o)) {
    if (go->destroying_) return;
    // The whole tree is marked first, so every hook sees the nodes and components around it as
    // pending. Detaching comes last, so hooks can still reach the parent and scene.
    MarkPendingDestroy(go);
    Teardown(go);
    std::unique_ptr<GameObject> owned = Detach(go);
    return;  // `owned` frees the tree here
  }
  if (auto* c = dynamic_cast<Component*>(o)) {
    GameObject* go = c->gameObject();
    // `transform_` is a plain pointer to a component the node owns, and the tree walks follow it
    // without a check, so it must last as long as the node.
    if (c == go->transform()) {
      Log::Warning("A Transform cannot be destroyed: " + go->name());
      return;
    }
    MarkPendingDestroy(c);
    TeardownComponent(c);
    auto& list = go->components_;
    // Looked up only after the hooks, which may have added or removed components and shifted
    // positions.
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
    return;
  }
  Log::Warning("Only scene objects are destroyed this way; assets go through Resources::UnloadAsset");
}

// Ownership passes to the caller; the result is null when the node is in no list, as with the root
// of a detached tree.
std::unique_ptr<GameObject> ObjectLife::Detach(GameObject* go) {
  std::unique_ptr<GameObject> owned;
  auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
    auto it = std::find_if(list.begin(), list.end(), [go](const auto& p) { return p.get() == go; });
    if (it == list.end()) return;
    // Moved out before the erase, which would otherwise free the node.
    owned = std::move(*it);
    list.erase(it);
  };
  if (Transform* parent = go->transform_->parent_) {
    take(parent->children_);
    go->transform_->parent_ = nullptr;
  } else if (go->scene_) {
    take(go->scene_->roots);
    go->scene_ = nullptr;
  }
  return owned;
}

void ObjectLife::MoveRoot(GameObject* root, SceneData* scene) {
  // Children are left alone, since they belong to their parent's scene.
  if (root->scene_ == scene || root->transform_->parent_) return;
  std::unique_ptr<GameObject> owned = Detach(root);
  root->scene_ = scene;
  scene->roots.push_back(std::move(owned));
}

// `scene` is used only without a parent and must then be valid.
GameObject* ObjectLife::Attach(std::unique_ptr<GameObject> owned, Transform* parent, SceneData* scene, int index) {
  GameObject* go = owned.get();
  std::vector<std::unique_ptr<GameObject>>* list = nullptr;
  if (parent) {
    go->transform_->parent_ = parent;
    list = &parent->children_;
  } else {
    go->scene_ = scene;
    list = &scene->roots;
  }
  // With three entries, an index of -1 or 7 becomes 3 and appends, while 0 inserts at the front.
  if (index < 0 || index > static_cast<int>(list->size())) index = static_cast<int>(list->size());
  list->insert(list->begin() + index, std::move(owned));
  // Linked first, because whether the node is in a scene and active depends on its place in the
  // tree. The whole tree is registered before the first hook runs.
  if (go->inScene()) {
    Register(go);
    if (go->activeInHierarchy()) Activate(go);
  }
  return go;
}

}  // namespace eng
