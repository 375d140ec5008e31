/*
 * Looks up nodes and their game objects by path, giving null when nothing matches.
 */
#include "foundation/TransformExtension.h"

#include "foundation/Utility.h"

// A deep match in the first child wins over a shallower one in the second. The transform must not
// be null.
eng::Transform* TransformExtension::FindRecursive(const eng::Transform* t, std::string_view path) {
  if (eng::Transform* found = t->Find(path)) return found;
  for (int i = 0; i < t->childCount(); ++i) {
    if (eng::Transform* found = FindRecursive(t->GetChild(i), path)) return found;
  }
  return nullptr;
}

eng::GameObject* TransformExtension::GetGameObjectIfFound(const eng::Transform* t, std::string_view path) {
  const eng::Transform* found = t->Find(path);
  return found ? found->gameObject() : nullptr;
}

std::string TransformExtension::HirarchyPath(const eng::Transform* t) {
  return Utility::MakeHierarchyPath(t);
}
