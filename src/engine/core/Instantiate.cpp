/*
 * Copies a node tree in two passes. The first builds the clone's nodes and components and records
 * each original with its clone in a remap table and a pair list. The second copies fields pair by
 * pair, so a reference to an object that is cloned later than its holder still finds its clone.
 * Only then is the tree placed under a parent or in the active scene; hooks run at that point and
 * so see copied values.
 */
#include "engine/core/Instantiate.h"

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLife.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

using RemapTable = std::unordered_map<const Object*, Object*>;

// Keeps references into the source's own storage, not values, so the source must stay alive and
// unchanged until the copy is done.
struct Collector final : FieldVisitor {
  std::vector<FieldRef> fields;
  void Visit(std::string_view, const FieldRef& f) override { fields.push_back(f); }
};

void CopyField(const FieldRef& from, const FieldRef& to, const RemapTable& remap);

// Both sides list the same fields in the same order (same type), so they pair up by position.
struct Applier final : FieldVisitor {
  Applier(const std::vector<FieldRef>& f, const RemapTable& r) : from(f), remap(r) {}
  const std::vector<FieldRef>& from;
  const RemapTable& remap;
  size_t next = 0;
  void Visit(std::string_view, const FieldRef& to) override {
    // If the source listed fewer fields, the surplus destination fields keep the values they were
    // built with.
    if (next < from.size()) CopyField(from[next++], to, remap);
  }
};

template <class T>
void CopyValue(const FieldRef& from, const FieldRef& to) {
  *static_cast<T*>(to.ptr) = *static_cast<const T*>(from.ptr);
}

void CopyField(const FieldRef& from, const FieldRef& to, const RemapTable& remap) {
  // CopyValue casts untyped pointers by kind, so a mismatched pair is skipped and the destination
  // keeps its value.
  if (from.kind != to.kind) return;
  switch (to.kind) {
    case FieldKind::Bool: CopyValue<bool>(from, to); break;
    case FieldKind::Int32: CopyValue<int32_t>(from, to); break;
    case FieldKind::Int64: CopyValue<int64_t>(from, to); break;
    case FieldKind::Float: CopyValue<float>(from, to); break;
    case FieldKind::Double: CopyValue<double>(from, to); break;
    case FieldKind::String: CopyValue<std::string>(from, to); break;
    case FieldKind::Vector2: CopyValue<Vector2>(from, to); break;
    case FieldKind::Vector3: CopyValue<Vector3>(from, to); break;
    case FieldKind::Color: CopyValue<Color>(from, to); break;
    case FieldKind::Enum: to.enumOps().set(to.ptr, from.enumOps().get(from.ptr)); break;
    case FieldKind::Object: {
      Object* v = from.objectOps().get(from.ptr);
      // Null and objects outside the cloned tree are not in the table and pass through unchanged.
      // A reference to a cloned child becomes the clone's own child.
      if (auto it = remap.find(v); it != remap.end()) v = it->second;
      if (to.objectOps().accepts(v)) to.objectOps().set(to.ptr, v);
      break;
    }
    case FieldKind::Array: {
      size_t n = from.arrayOps().size(from.ptr);
      // Resized before the loop so that each index has an element to write into. Elements go
      // through CopyField again, which remaps references held in arrays too.
      to.arrayOps().resize(to.ptr, n);
      for (size_t i = 0; i < n; ++i) CopyField(from.arrayOps().at(from.ptr, i), to.arrayOps().at(to.ptr, i), remap);
      break;
    }
    case FieldKind::Struct: {
      // A nested struct repeats the collect-and-apply scheme of CopyFields on its own fields, with
      // the same remap table.
      Collector c;
      from.structOps().visit(from.ptr, c);
      Applier a(c.fields, remap);
      to.structOps().visit(to.ptr, a);
      break;
    }
  }
}

void CopyFields(Component* from, Component* to, const RemapTable& remap) {
  Collector c;
  from->Fields(c);
  Applier a(c.fields, remap);
  to->Fields(a);
}

// Works depth first and adds to the caller's `remap` and `pairs`; serialized fields are left for
// the second pass, when the table is complete.
std::unique_ptr<GameObject> CloneNode(const GameObject* o, RemapTable& remap,
                                      std::vector<std::pair<Component*, Component*>>& pairs) {
  // The transform is created together with the node, so its kind has to be chosen here.
  const bool rect = dynamic_cast<const RectTransform*>(o->transform()) != nullptr;
  std::unique_ptr<GameObject> c =
      rect ? GameObject::CreateDetachedRect(o->name()) : GameObject::CreateDetached(o->name());
  c->tag(o->tag());
  c->layer(o->layer());
  c->SetActive(o->activeSelf());
  Transform* ot = o->transform();
  Transform* ct = c->transform();
  ct->localPosition(ot->localPosition());
  ct->localRotation(ot->localRotation());
  ct->localScale(ot->localScale());
  remap[o] = c.get();
  remap[ot] = ct;
  // The transform is paired as well, so fields beyond position, rotation and scale are copied in
  // the second pass.
  pairs.emplace_back(ot, ct);
  // Component 0 is the transform, which the new node already has.
  for (size_t i = 1; i < o->componentCount(); ++i) {
    Component* oc = o->GetComponentAt(i);
    const ComponentType* type = oc->componentType();
    if (!type || !type->create) {
      Log::Error("Component without a registered type is not cloned, on " + o->name());
      continue;
    }
    Component* cc = c->AddComponent(*type);
    // Set while the node is detached, so no hook runs; Awaken later reads the flag to decide on
    // OnEnable. The static cast holds because the clone was created from the original's own type.
    if (auto* ob = dynamic_cast<Behaviour*>(oc)) static_cast<Behaviour*>(cc)->enabled(ob->enabled());
    remap[oc] = cc;
    pairs.emplace_back(oc, cc);
  }
  for (int i = 0; i < ot->childCount(); ++i) {
    // The parent is itself detached, so this Attach only links the child: nothing is registered
    // and no hook runs.
    ObjectLife::Attach(CloneNode(ot->GetChild(i)->gameObject(), remap, pairs), ct, nullptr);
  }
  return c;
}

// Runs after the field copy, so the name and pose set here are the final ones. With a parent and
// `worldPositionStays` off, the copied local pose is kept and now counts relative to the new
// parent.
GameObject* Place(std::unique_ptr<GameObject> clone, const GameObject* original, Transform* parent,
                  bool worldPositionStays) {
  clone->name(original->name() + "(Clone)");
  Transform* t = clone->transform();
  const Transform* ot = original->transform();
  if (!parent || worldPositionStays) {
    Vector3 pos = ot->position();
    Quaternion rot = ot->rotation();
    Vector3 scale = ot->lossyScale();
    if (parent) {
      // Scale is divided per axis: a world scale of 6 under a parent scale of 2 gives a local 3. A
      // parent axis of 0 gives 0 instead of dividing by zero.
      Vector3 ps = parent->lossyScale();
      t->localPosition(parent->InverseTransformPoint(pos));
      t->localRotation(Quaternion::Inverse(parent->rotation()) * rot);
      t->localScale(
          {ps.x != 0.f ? scale.x / ps.x : 0.f, ps.y != 0.f ? scale.y / ps.y : 0.f, ps.z != 0.f ? scale.z / ps.z : 0.f});
    } else {
      // A root has no parent to be relative to, so the original's world pose becomes its local
      // pose, whatever `worldPositionStays` says.
      t->localPosition(pos);
      t->localRotation(rot);
      t->localScale(scale);
    }
  }
  if (parent) return ObjectLife::Attach(std::move(clone), parent, nullptr);
  Engine* engine = Engine::current();
  if (!engine) {
    Log::Error("Instantiate needs a running engine: " + original->name());
    // The clone is still owned by this function, so returning here frees it.
    return nullptr;
  }
  return ObjectLife::Attach(std::move(clone), nullptr, engine->scenes().active());
}

}  // namespace

// `counterpart` is written only when `component` is given too, and becomes null if that component
// was not cloned.
std::unique_ptr<GameObject> CloneDetached(const GameObject* original, const Component* component,
                                          Component** counterpart) {
  RemapTable remap;
  std::vector<std::pair<Component*, Component*>> pairs;
  std::unique_ptr<GameObject> clone = CloneNode(original, remap, pairs);
  for (auto& [from, to] : pairs) CopyFields(from, to, remap);
  if (component && counterpart) {
    auto it = remap.find(component);
    *counterpart = it == remap.end() ? nullptr : static_cast<Component*>(it->second);
  }
  return clone;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
  if (!original) return nullptr;
  return Place(CloneDetached(original), original, parent, worldPositionStays);
}

namespace detail {
// Returns null if a hook destroyed the component, or if Place freed the clone for want of an
// engine.
Component* InstantiateComponent(const Component* original, Transform* parent, bool worldPositionStays) {
  if (!original) return nullptr;
  Component* counterpart = nullptr;
  std::unique_ptr<GameObject> clone = CloneDetached(original->gameObject(), original, &counterpart);
  Ref<Component> result(counterpart);  // hooks inside Place may destroy it
  Place(std::move(clone), original->gameObject(), parent, worldPositionStays);
  return result.get();
}
}  // namespace detail

}  // namespace eng
