#pragma once
// Node lookups of screens: Find for nodes that may be absent, Require for nodes the screen needs.
// A required node that is missing logs one warning on the "layout" channel naming the document and
// the path, and the caller goes on without that widget.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class Layout {
 public:
  static constexpr std::string_view Channel = "layout";

  // The node at the path below `from` (direct path), or none.
  static eng::Transform* Find(const eng::Transform* from, std::string_view path);
  static eng::Transform* Require(const eng::Transform* from, std::string_view path);
  // The first node of that path at any depth below `from`.
  static eng::Transform* RequireRecursive(const eng::Transform* from, std::string_view path);
  // The game object of a node, or none.
  static eng::GameObject* NodeOf(const eng::Transform* t) { return t ? t->gameObject() : nullptr; }
  static eng::GameObject* RequireNode(const eng::Transform* from, std::string_view path) {
    return NodeOf(Require(from, path));
  }
  static eng::GameObject* RequireNodeRecursive(const eng::Transform* from, std::string_view path) {
    return NodeOf(RequireRecursive(from, path));
  }

  template <class T>
  static T* Require(const eng::Transform* from, std::string_view path) {
    eng::Transform* node = Require(from, path);
    if (node == nullptr) return nullptr;
    if (T* c = node->gameObject()->GetComponent<T>()) return c;
    Missing(from, std::string(path) + " (component)");
    return nullptr;
  }
  template <class T>
  static T* RequireRecursive(const eng::Transform* from, std::string_view path) {
    eng::Transform* node = RequireRecursive(from, path);
    if (node == nullptr) return nullptr;
    if (T* c = node->gameObject()->GetComponent<T>()) return c;
    Missing(from, std::string(path) + " (component)");
    return nullptr;
  }
  // The first T at or below the node (inactive ones included); logs when there is none.
  template <class T>
  static T* RequireInChildren(const eng::Transform* from, std::string_view what) {
    if (from == nullptr) return nullptr;
    if (T* c = from->gameObject()->GetComponentInChildren<T>(true)) return c;
    Missing(from, std::string(what));
    return nullptr;
  }

  // "<document>: <path of from>/<path>" on the layout channel.
  static void Missing(const eng::Transform* from, std::string_view path);
};
