#include "engine/ui/NodePath.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneData.h"

namespace eng {

GameObject* FindNodeByPath(std::string_view path) {
  while (path.starts_with('/')) path.remove_prefix(1);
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
      if (Transform* t = root->transform()->Find(rest)) return t->gameObject();
    }
  }
  return nullptr;
}

std::string NodePath(const GameObject* go) {
  if (!go) return {};
  std::string path = go->name();
  for (Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
  return path;
}

}  // namespace eng
