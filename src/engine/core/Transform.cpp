/*
 * Keeps the object tree and computes world space from it. Each node stores only local position,
 * rotation and scale; world values are worked out on demand by walking up parent_, so moving a
 * parent needs no update of its descendants. Ownership follows the tree: a parent's children_ or,
 * for a root, the scene's roots list holds the GameObject, and parent_ is only a back pointer.
 * SetParent must therefore change list, back pointer and active state together.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLife.h"
#include "engine/core/SceneData.h"

namespace eng {

namespace {
// Gives 0 for a zero divisor, so an axis scaled to zero yields a finite local value instead of
// infinity or NaN.
float SafeDiv(float a, float b) {
  return b == 0.f ? 0.f : a / b;
}
}  // namespace

// Defined here because destroying children_ deletes GameObjects, which needs the complete type.
Transform::~Transform() = default;

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

// The walk starts at this node, so a transform counts as a child of itself; SetParent relies on
// that to refuse itself as parent. A null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  GameObject* go = gameObject();
  if (parent && parent->IsChildOf(this)) {
    Log::Error("SetParent would make " + go->name() + " its own ancestor");
    return;
  }
  SceneData* fromScene = go->sceneOf();
  // With a parent, both objects must be in a scene or both detached. Without one, the object must
  // be in a scene, since its roots list becomes the new owner.
  if (parent ? (parent->gameObject()->sceneOf() != nullptr) != (fromScene != nullptr) : fromScene == nullptr) {
    Log::Error("SetParent cannot move " + go->name() + " between a scene and a detached tree");
    return;
  }
  // World values and the active state depend on the old ancestors, so they are read before the
  // detach.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  bool was = go->activeInHierarchy();

  // From here until push_back, this local pointer is the owner of the object.
  std::unique_ptr<GameObject> owned = ObjectLife::Detach(go);
  std::vector<std::unique_ptr<GameObject>>& list = parent ? parent->children_ : fromScene->roots;
  if (parent) {
    parent_ = parent;
  } else {
    go->scene_ = fromScene;
  }
  list.push_back(std::move(owned));

  if (worldPositionStays) {
    position(worldPos);
    rotation(worldRot);
    // Scale is restored per axis: world scale 6 under a parent of world scale 2 becomes local 3.
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
  }
  // The new ancestors may switch the object on or off, so only an actual change is passed on,
  // after the tree and local values are final.
  bool now = go->activeInHierarchy();
  if (was && !now) {
    ObjectLife::Deactivate(go);
  } else if (!was && now) {
    ObjectLife::Activate(go);
  }
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[index]->transform();
}

int Transform::GetSiblingIndex() const {
  const std::vector<std::unique_ptr<GameObject>>* list = nullptr;
  if (parent_) {
    list = &parent_->children_;
  } else if (SceneData* s = gameObject()->scene_) {
    list = &s->roots;
  }
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i].get() == gameObject()) return static_cast<int>(i);
  }
  return 0;
}

// Clamps the index, then rotates just the span between the old and new place, so the other
// siblings keep their order. In [A,B,C,D], moving 0 to 2 gives [B,C,A,D]; moving 3 to 1 gives
// [A,D,B,C].
void Transform::SetSiblingIndex(int index) {
  std::vector<std::unique_ptr<GameObject>>* list = nullptr;
  if (parent_) {
    list = &parent_->children_;
  } else if (SceneData* s = gameObject()->scene_) {
    list = &s->roots;
  }
  if (!list || list->empty()) return;
  int from = GetSiblingIndex();
  int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from < to) {
    std::rotate(list->begin() + from, list->begin() + from + 1, list->begin() + to + 1);
  } else if (from > to) {
    std::rotate(list->begin() + to, list->begin() + from, list->begin() + from + 1);
  }
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(1 << 30);
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  size_t start = 0;
  // The last segment sets start to size + 1, which ends the loop. An empty path has only an empty
  // segment and returns this transform.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view segment = path.substr(start, end - start);
    start = end + 1;
    if (segment.empty()) continue;
    const Transform* next = nullptr;
    for (const auto& child : t->children_) {
      if (child->name() == segment) {
        next = child->transform();
        break;
      }
    }
    // There is no backtracking: if the first child named A lacks B, "A/B" fails even when a second
    // A has one.
    if (!next) return nullptr;
    t = next;
  }
  return const_cast<Transform*>(t);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse: outermost ancestor first, then translation, rotation and scale
// at each level. Under an unrotated parent at x 10 with scale 2, world x 14 becomes 2.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vector3 d = Quaternion::Inverse(localRotation_) * (p - localPosition_);
  return {SafeDiv(d.x, localScale_.x), SafeDiv(d.y, localScale_.y), SafeDiv(d.z, localScale_.z)};
}

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::position(Vector3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::rotation(Quaternion world) {
  localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world;
}

// Multiplies scales axis by axis and ignores rotations between levels, so it is approximate when a
// rotated child sits under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

}  // namespace eng
