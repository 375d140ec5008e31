/*
 * Builds detached GameObject trees from JSON, for one template root or for the roots of a scene.
 * Builder::Node recurses through the nodes, and JsonFields matches JSON keys against the field
 * list of each component, transform or nested struct. References are only queued during that pass
 * and are resolved once the whole tree stands, so they may point forward. An error anywhere is
 * thrown as a BuildError naming its node, is logged once at the entry point, and discards the
 * entire result.
 */
#include "engine/assets/NodeDocument.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLife.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

using nlohmann::json;

// Carries the node path by value, because the builder's own path string keeps changing and the
// error is reported only after the stack has unwound.
struct BuildError : std::runtime_error {
  BuildError(std::string node, const std::string& what) : std::runtime_error(what), nodePath(std::move(node)) {}
  std::string nodePath;
};

// Deeper documents are refused before the recursive build can run out of stack.
constexpr size_t kMaxNodeDepth = 256;

// A reference waiting for the tree to be finished. The FieldRef points straight into the
// component's storage, so that storage must not move between AddRef and ResolveRefs; the strings
// are copies because the JSON visitor is gone by then.
struct PendingRef {
  FieldRef field;
  std::string ref;
  std::string nodePath;
  std::string fieldName;
};

class Builder;

// Reads one JSON object into a Fields() list; every key must name a field.
class JsonFields final : public FieldVisitor {
 public:
  // Keeps references to the JSON object and the node path, so both must outlive this visitor. The
  // owner text is used only in error messages.
  JsonFields(Builder& b, const json& object, const std::string& nodePath, std::string owner)
      : b_(b), object_(object), nodePath_(nodePath), owner_(std::move(owner)) {}

  // A key that is absent leaves the field as it is. That gives a new component its defaults, and a
  // component from a prefab the prefab's values, so a document lists only what differs.
  void Visit(std::string_view name, const FieldRef& field) override {
    auto it = object_.find(name);
    if (it == object_.end()) return;
    used_.emplace(name);
    Read(*it, field, std::string(name));
  }

  // Keys that are neither fields nor in `allowed` are errors.
  void Finish(std::initializer_list<std::string_view> allowed) const {
    // Call this after the fields have been visited: used_ is filled by Visit, and without it each
    // valid key would be taken for an unknown one.
    for (auto it = object_.begin(); it != object_.end(); ++it) {
      if (used_.count(it.key())) continue;
      bool ok = false;
      for (std::string_view a : allowed) ok = ok || a == it.key();
      if (!ok) Fail("unknown field \"" + it.key() + "\" of " + owner_);
    }
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const { throw BuildError(nodePath_, what); }
  void Expect(bool ok, const std::string& field, const char* what) const {
    if (!ok) Fail("field \"" + field + "\" of " + owner_ + " expects " + what);
  }
  float Number(const json& v, const std::string& field) const {
    Expect(v.is_number(), field, "a number");
    return v.get<float>();
  }
  void Floats(const json& v, const std::string& field, size_t minN, size_t maxN, float* out) const {
    // The length is checked before the first write, so out needs room for maxN floats. Slots past
    // the end of a shorter array keep what the caller put there.
    Expect(v.is_array() && v.size() >= minN && v.size() <= maxN, field, "an array of numbers");
    for (size_t i = 0; i < v.size(); ++i) out[i] = Number(v[i], field);
  }

  void Read(const json& v, const FieldRef& f, const std::string& name);

  Builder& b_;
  const json& object_;
  const std::string& nodePath_;
  std::string owner_;
  std::set<std::string, std::less<>> used_;
};

class Builder {
 public:
  // Keeps only a view of the file name, so the caller's text must outlive the builder.
  explicit Builder(std::string_view file) : file_(file) {}

  // Builds the node `j` under the node whose path is `path_` (empty for a root).
  std::unique_ptr<GameObject> Node(const json& j, size_t depth = 1);
  void AddRef(PendingRef r) { refs_.push_back(std::move(r)); }
  // Resolves "@…" references against `find` (a node path → node) and "asset:…" through Resources.
  template <class FindNode>
  void ResolveRefs(FindNode&& find);

  void Report(const BuildError& e) const {
    Log::Error("Node document " + std::string(file_) + ", node \"" + e.nodePath + "\": " + e.what());
  }

 private:
  void ReadTransform(const json& j, Transform* t, const std::string& path);
  void ReadRect(const json& j, RectTransform* rt, const std::string& path);
  void ReadComponent(const json& j, GameObject* go, bool fromPrefab, const std::string& path);

  std::string_view file_;
  std::string path_;  // the path of the node being built; each level appends its name and takes it off again
  std::vector<PendingRef> refs_;
};

void JsonFields::Read(const json& v, const FieldRef& f, const std::string& name) {
  switch (f.kind) {
    case FieldKind::Bool:
      Expect(v.is_boolean(), name, "true or false");
      *static_cast<bool*>(f.ptr) = v.get<bool>();
      break;
    case FieldKind::Int32:
      Expect(v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                 v.get<int64_t>() <= std::numeric_limits<int32_t>::max(),
             name, "a 32-bit integer");
      *static_cast<int32_t*>(f.ptr) = v.get<int32_t>();
      break;
    case FieldKind::Int64:
      Expect(v.is_number_integer(), name, "an integer");
      *static_cast<int64_t*>(f.ptr) = v.get<int64_t>();
      break;
    case FieldKind::Float: *static_cast<float*>(f.ptr) = Number(v, name); break;
    case FieldKind::Double:
      Expect(v.is_number(), name, "a number");
      *static_cast<double*>(f.ptr) = v.get<double>();
      break;
    case FieldKind::String:
      Expect(v.is_string(), name, "a text");
      *static_cast<std::string*>(f.ptr) = v.get<std::string>();
      break;
    // Writes two floats starting at x, which relies on y lying directly behind it.
    case FieldKind::Vector2: Floats(v, name, 2, 2, &static_cast<Vector2*>(f.ptr)->x); break;
    case FieldKind::Vector3: {
      // A missing third number leaves z at 0: [1, 2] becomes (1, 2, 0). The previous z of the
      // field is not kept.
      float xyz[3] = {0.f, 0.f, 0.f};
      Floats(v, name, 2, 3, xyz);
      *static_cast<Vector3*>(f.ptr) = {xyz[0], xyz[1], xyz[2]};
      break;
    }
    case FieldKind::Color: {
      // Alpha starts at 1, so three numbers give an opaque colour: [1, 0, 0] becomes (1, 0, 0, 1).
      float rgba[4] = {0.f, 0.f, 0.f, 1.f};
      Floats(v, name, 3, 4, rgba);
      *static_cast<Color*>(f.ptr) = {rgba[0], rgba[1], rgba[2], rgba[3]};
      break;
    }
    case FieldKind::Enum:
      Expect(v.is_number_integer(), name, "an integer");
      f.enumOps().set(f.ptr, v.get<int64_t>());
      break;
    case FieldKind::Object:
      // Null can be stored at once, as it needs no lookup. It also lets a document clear a
      // reference that came with a prefab.
      if (v.is_null()) {
        f.objectOps().set(f.ptr, nullptr);
        break;
      }
      Expect(v.is_string(), name,
             "a reference (\"@path\", \"@path:Type\", \"asset:Path\", \"asset:Atlas#sprite\") or null");
      // Only the text is checked here; the target may belong to a node that is not built yet.
      b_.AddRef({f, v.get<std::string>(), nodePath_, name});
      break;
    case FieldKind::Array:
      Expect(v.is_array(), name, "an array");
      // The array gets its final size before an element is read. Elements may queue references
      // that hold their address, and growing the array afterwards could move them. The JSON length
      // also replaces the old one: two entries over a prefab's five leave two.
      f.arrayOps().resize(f.ptr, v.size());
      for (size_t i = 0; i < v.size(); ++i) Read(v[i], f.arrayOps().at(f.ptr, i), name + "[" + std::to_string(i) + "]");
      break;
    case FieldKind::Struct: {
      Expect(v.is_object(), name, "an object");
      // The nested visitor extends the owner name, so an error inside field "colors" of a
      // component "Button" speaks of "Button.colors". Its own Finish makes unknown keys in nested
      // objects errors too.
      JsonFields inner(b_, v, nodePath_, owner_ + "." + name);
      f.structOps().visit(f.ptr, inner);
      inner.Finish({});
      break;
    }
  }
}

const std::set<std::string, std::less<>> kNodeKeys = {"name", "active",     "tag",      "layer",  "transform",
                                                      "rect", "components", "children", "prefab", "$type"};

// Builds one node in a fixed order: create or clone, then flags, transform, components and last
// the children. A throw leaves path_ extended, which does no harm because the entry points drop
// the builder after an error.
std::unique_ptr<GameObject> Builder::Node(const json& j, size_t depth) {
  // A root has depth 1, so 256 levels pass and the 257th is refused. Nodes inside a referenced
  // prefab are not counted here, as they come from its template and not from this recursion.
  if (depth > kMaxNodeDepth) {
    throw BuildError(path_, "nodes nested deeper than " + std::to_string(kMaxNodeDepth) + " levels");
  }
  if (!j.is_object()) throw BuildError(path_, "a node must be an object");
  auto name = j.find("name");
  if (name != j.end() && !name->is_string()) throw BuildError(path_, "\"name\" must be a text");
  std::string nodeName = name != j.end() ? name->get<std::string>() : std::string("GameObject");
  // Remembering the length lets one string serve the whole recursion: at "Menu" it is 4, a child
  // makes it "Menu/Title", and the resize at the end of the child cuts it back to "Menu".
  const size_t parentLength = path_.size();
  if (!path_.empty()) path_ += '/';
  path_ += nodeName;
  // This is an alias of path_, not a copy. It names this node again after the children are built
  // only because each child restores the length before it returns.
  const std::string& path = path_;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!kNodeKeys.count(it.key())) throw BuildError(path, "unknown node field \"" + it.key() + "\"");
  }

  std::unique_ptr<GameObject> go;
  auto prefab = j.find("prefab");
  if (prefab != j.end()) {
    if (!prefab->is_string()) throw BuildError(path, "\"prefab\" must be a resource path");
    const std::string prefabPath = prefab->get<std::string>();
    // Asked before Load, so that a prefab whose build is still under way is reported instead of
    // being loaded again from within itself.
    if (Resources::building(prefabPath)) throw BuildError(path, "prefab includes itself: " + prefabPath);
    auto* tmpl = Resources::Load<GameObject>(prefabPath);
    if (!tmpl) throw BuildError(path, "prefab not found: " + prefabPath);
    // Everything read below changes this clone, so the loaded template stays as it was for its
    // other users.
    go = CloneDetached(tmpl);
    // Without a "name" the clone keeps the name of its prefab, while error paths show the
    // placeholder "GameObject" for it.
    if (name != j.end()) go->name(nodeName);
  } else {
    // The kind of transform is settled at creation, by the mere presence of "rect"; the later
    // steps only fill it in.
    go = j.contains("rect") ? GameObject::CreateDetachedRect(nodeName) : GameObject::CreateDetached(nodeName);
  }

  if (auto a = j.find("active"); a != j.end()) {
    if (!a->is_boolean()) throw BuildError(path, "\"active\" must be true or false");
    go->SetActive(a->get<bool>());
  }
  if (auto t = j.find("tag"); t != j.end()) {
    if (!t->is_string()) throw BuildError(path, "\"tag\" must be a text");
    go->tag(t->get<std::string>());
  }
  if (auto l = j.find("layer"); l != j.end()) {
    // Stays -1 unless a known name or an integer from 0 to 31 replaces it, so 32, true and an
    // unmatched name all end in the same error.
    int32_t layer = -1;
    if (l->is_string()) layer = LayerMask::NameToLayer(l->get<std::string>());
    if (l->is_number_integer() && l->get<int64_t>() >= 0 && l->get<int64_t>() < 32) layer = l->get<int32_t>();
    if (layer < 0) throw BuildError(path, "unknown layer " + l->dump());
    go->layer(layer);
  }
  if (j.contains("transform") && j.contains("rect")) throw BuildError(path, "a node has a transform or a rect");
  if (auto t = j.find("transform"); t != j.end()) ReadTransform(*t, go->transform(), path);
  if (auto r = j.find("rect"); r != j.end()) {
    // A prefab brings its own transform, which need not be a RectTransform, hence the checked
    // cast.
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    if (!rt) throw BuildError(path, "\"rect\" on a prefab without a rect");
    ReadRect(*r, rt, path);
  }
  if (auto cs = j.find("components"); cs != j.end()) {
    if (!cs->is_array()) throw BuildError(path, "\"components\" must be an array");
    for (const json& c : *cs) ReadComponent(c, go.get(), prefab != j.end(), path);
  }
  if (auto ch = j.find("children"); ch != j.end()) {
    if (!ch->is_array()) throw BuildError(path, "\"children\" must be an array");
    // Children are built complete and then attached. They come in addition to those of a prefab; a
    // child with the same name as an existing one is not merged into it.
    for (const json& c : *ch) ObjectLife::Attach(Node(c, depth + 1), go->transform(), nullptr);
  }
  path_.resize(parentLength);
  return go;
}

void Builder::ReadTransform(const json& j, Transform* t, const std::string& path) {
  if (!j.is_object()) throw BuildError(path, "\"transform\" must be an object");
  // Starts from the current values, so a key left out keeps what the new node or the prefab had.
  // The Fields method lets JsonFields read this local struct with the same key and type checks as
  // a component.
  struct Trs {
    Vector3 pos;
    Vector3 rot;
    Vector3 scale;
    void Fields(FieldVisitor& f) {
      f("pos", pos);
      f("rot", rot);
      f("scale", scale);
    }
  } trs{t->localPosition(), t->localEulerAngles(), t->localScale()};
  JsonFields fields(*this, j, path, "transform");
  trs.Fields(fields);
  fields.Finish({});
  t->localPosition(trs.pos);
  // Angles read back from a rotation need not give exactly the same rotation again, so it is
  // written only when the document sets it.
  if (j.contains("rot")) t->localEulerAngles(trs.rot);
  t->localScale(trs.scale);
}

void Builder::ReadRect(const json& j, RectTransform* rt, const std::string& path) {
  if (!j.is_object()) throw BuildError(path, "\"rect\" must be an object");
  struct Layout {
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 pos;
    Vector2 size;
    void Fields(FieldVisitor& f) {
      f("anchorMin", anchorMin);
      f("anchorMax", anchorMax);
      f("pivot", pivot);
      f("pos", pos);
      f("size", size);
    }
  } l{rt->anchorMin(), rt->anchorMax(), rt->pivot(), rt->anchoredPosition(), rt->sizeDelta()};
  JsonFields fields(*this, j, path, "rect");
  l.Fields(fields);
  fields.Finish({});
  // The anchored position is relative to the anchors, pivot and size: set it last.
  rt->anchorMin(l.anchorMin);
  rt->anchorMax(l.anchorMax);
  rt->pivot(l.pivot);
  rt->sizeDelta(l.size);
  rt->anchoredPosition(l.pos);
}

// Finds the component to fill, adding it if needed, then reads its fields. The same "components"
// list thus serves as overrides on a prefab and as plain construction elsewhere.
void Builder::ReadComponent(const json& j, GameObject* go, bool fromPrefab, const std::string& path) {
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
    throw BuildError(path, "a component needs a \"type\"");
  }
  const std::string typeName = j["type"].get<std::string>();
  const ComponentType* type = ComponentRegistry::Find(typeName);
  if (!type) throw BuildError(path, "unknown component type \"" + typeName + "\"");
  if (type == &Transform::StaticType() || type == &RectTransform::StaticType()) {
    throw BuildError(path, "the transform is given by \"transform\" or \"rect\"");
  }
  Component* c = nullptr;
  if (fromPrefab) {
    // Takes the first component of exactly this type; a derived type does not match. An entry on a
    // prefab node therefore changes that component instead of adding a second one, even if an
    // earlier entry of the same list added it.
    for (size_t i = 1; i < go->componentCount() && !c; ++i) {
      if (go->GetComponentAt(i)->componentType() == type) c = go->GetComponentAt(i);
    }
  }
  if (!c) {
    // A registered type may have no create function. Such a type can still be overridden when the
    // prefab already holds one.
    if (!type->create) throw BuildError(path, "component type \"" + typeName + "\" cannot be created");
    c = go->AddComponent(*type);
  }
  JsonFields fields(*this, j, path, typeName);
  c->Fields(fields);
  // The "enabled" key is handled apart from the field list and is accepted only on a Behaviour.
  // Finish must therefore be told about it, as about "type".
  if (auto e = j.find("enabled"); e != j.end()) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b || !e->is_boolean()) throw BuildError(path, "\"enabled\" of " + typeName + " must be true or false");
    b->enabled(e->get<bool>());
  }
  fields.Finish({"type", "enabled"});
}

// Runs once after all nodes exist. The caller supplies find because a template looks up paths
// below its single root, whereas a scene must first choose among several roots. An unresolved
// reference throws, so no later one is set.
template <class FindNode>
void Builder::ResolveRefs(FindNode&& find) {
  for (PendingRef& r : refs_) {
    const ObjectOps& ops = r.field.objectOps();
    // This throws on each call, so the code behind a failed check can rely on a non-null node,
    // type or target.
    auto fail = [&r](const std::string& what) {
      throw BuildError(r.nodePath, "field \"" + r.fieldName + "\": " + what + ": " + r.ref);
    };
    Object* target = nullptr;
    if (r.ref.rfind("asset:", 0) == 0) {
      std::string_view path = std::string_view(r.ref).substr(6);
      if (size_t hash = path.find('#'); hash != std::string_view::npos) {
        // "asset:SpriteAtlas/Character#name": a sprite of an atlas.
        auto* atlas = Resources::Load<SpriteAtlas>(path.substr(0, hash));
        if (!atlas) fail("sprite atlas not found");
        target = atlas->GetSprite(path.substr(hash + 1));
        if (!target) fail("sprite not in its atlas");
      } else {
        target = Resources::Load(path);
        if (!target) fail("asset not found");
      }
    } else if (!r.ref.empty() && r.ref.front() == '@') {
      std::string_view spec = std::string_view(r.ref).substr(1);
      size_t colon = spec.find(':');
      // Without a colon the count is npos and the whole text is the path. "@Panel/Title:Text"
      // splits into the path "Panel/Title" and the type "Text".
      std::string_view nodePath = spec.substr(0, colon);
      GameObject* node = find(nodePath);
      if (!node) fail("no such node");
      if (colon != std::string_view::npos) {
        const ComponentType* type = ComponentRegistry::Find(spec.substr(colon + 1));
        if (!type) fail("unknown component type");
        for (size_t i = 0; i < node->componentCount() && !target; ++i) {
          // Unlike the prefab override, this asks isInstance, so naming a base type can find a
          // component derived from it.
          if (type->isInstance(node->GetComponentAt(i))) target = node->GetComponentAt(i);
        }
        if (!target) fail("no such component");
      } else if (ops.target == RefTarget::Component) {
        // With no type named, the field decides: the first component it accepts wins. Where a node
        // has several that fit, the document must name a type to reach another one.
        for (size_t i = 0; i < node->componentCount() && !target; ++i) {
          if (ops.accepts(node->GetComponentAt(i))) target = node->GetComponentAt(i);
        }
        if (!target) fail("no component of the field's type");
      } else {
        target = node;
      }
    } else {
      fail("not a reference");
    }
    // The branches above find a target mostly without regard to the field, so this check keeps an
    // asset, a node or an explicitly named component of the wrong type from being stored.
    if (!ops.accepts(target)) fail("does not fit the field");
    ops.set(r.field.ptr, target);
  }
  refs_.clear();
}

GameObject* FindUnder(GameObject* root, std::string_view path) {
  Transform* t = root->transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

}  // namespace

// Reference paths are looked up from the root's transform, so they leave out the root's own name:
// "@Body/Head", not "@Hero/Body/Head" for a root called "Hero". On failure the partly built tree
// is freed during unwinding and the result is null.
std::unique_ptr<GameObject> NodeDocument::BuildTemplate(const json& document, std::string_view file) {
  Builder b(file);
  try {
    std::unique_ptr<GameObject> root = b.Node(document);
    b.ResolveRefs([&root](std::string_view path) { return FindUnder(root.get(), path); });
    return root;
  } catch (const BuildError& e) {
    b.Report(e);
  } catch (const json::exception& e) {
    // Errors thrown by the JSON library itself know no node, so they are reported with an empty
    // path.
    b.Report(BuildError("", e.what()));
  }
  return nullptr;
}

// One bad node refuses the whole scene. The optional tells that failure apart from a valid scene
// without roots, which returns an empty vector.
std::optional<std::vector<std::unique_ptr<GameObject>>> NodeDocument::BuildScene(const json& document,
                                                                                 std::string_view file) {
  Builder b(file);
  try {
    for (auto it = document.begin(); it != document.end(); ++it) {
      if (it.key() != "$type" && it.key() != "roots") throw BuildError("", "unknown scene field \"" + it.key() + "\"");
    }
    std::vector<std::unique_ptr<GameObject>> roots;
    if (auto r = document.find("roots"); r != document.end()) {
      if (!r->is_array()) throw BuildError("", "\"roots\" must be an array");
      // All roots go through the same builder, which collects their references in one list; that
      // is what lets one root refer to another built after it.
      for (const json& node : *r) roots.push_back(b.Node(node));
    }
    // Here the first segment names a root: "/UI/Panel/Title" drops the leading slash, picks the
    // root "UI" and searches "Panel/Title" below it. With two roots of that name the first is
    // used, and the second is not tried even if the rest of the path is not found.
    b.ResolveRefs([&roots](std::string_view path) -> GameObject* {
      while (!path.empty() && path.front() == '/') path.remove_prefix(1);
      size_t slash = path.find('/');
      std::string_view first = path.substr(0, slash);
      for (auto& root : roots) {
        if (root->name() == first) {
          return slash == std::string_view::npos ? root.get() : FindUnder(root.get(), path.substr(slash + 1));
        }
      }
      return nullptr;
    });
    return roots;
  } catch (const BuildError& e) {
    b.Report(e);
  } catch (const json::exception& e) {
    b.Report(BuildError("", e.what()));
  }
  return std::nullopt;
}

}  // namespace eng
