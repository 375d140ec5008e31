/*
 * Resolves slash-separated names to a node and builds such a path from a node. Names need not be
 * unique, so a path is not an identity: the lookup returns the first match, which may differ from
 * the node the path was built from.
 */
#include "engine/ui/NodePath.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneData.h"

namespace eng {

GameObject* FindNodeByPath(std::string_view path) {
  while (path.starts_with('/')) path.remove_prefix(1);
  // "/UIRoot/Canvas/Win" splits into the root "UIRoot" and the rest "Canvas/Win"; without a slash
  // the whole path is the root name.
  size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  Engine* engine = Engine::current();
  if (!engine || rootName.empty()) return nullptr;
  std::vector<SceneData*> scenes;
  for (const auto& s : engine->scenes().loaded()) scenes.push_back(s.get());
  scenes.push_back(engine->scenes().persistent());
  for (SceneData* s : scenes) {
    for (const auto& root : s->roots) {
      if (root->name() != rootName || root->pendingDestroy()) continue;
      if (rest.empty()) return root.get();
      // When this root lacks the rest of the path, the search goes on to other roots of the same
      // name.
      if (Transform* t = root->transform()->Find(rest)) return t->gameObject();
    }
  }
  return nullptr;
}

std::string NodePath(const GameObject* go) {
  if (!go) return {};
  // Names from the node up, joined from the root down into one string.
  std::vector<const std::string*> names;
  size_t length = 0;
  for (const Transform* t = go->transform(); t; t = t->parent()) {
    names.push_back(&t->gameObject()->name());
    length += names.back()->size() + 1;
  }
  std::string path;
  path.reserve(length);
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    if (name != names.rbegin()) path += '/';
    path += **name;
  }
  return path;
}

}  // namespace eng
