#include "foundation/Layout.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/NodePath.h"
#include "foundation/TransformExtension.h"

eng::Transform* Layout::Find(const eng::Transform* from, std::string_view path) {
  return from ? from->Find(path) : nullptr;
}

eng::Transform* Layout::Require(const eng::Transform* from, std::string_view path) {
  eng::Transform* found = Find(from, path);
  if (found == nullptr) Missing(from, path);
  return found;
}

eng::Transform* Layout::RequireRecursive(const eng::Transform* from, std::string_view path) {
  eng::Transform* found = from ? TransformExtension::FindRecursive(from, path) : nullptr;
  if (found == nullptr) Missing(from, path);
  return found;
}

void Layout::Missing(const eng::Transform* from, std::string_view path) {
  std::string where;
  if (from == nullptr) {
    where = "(none)";
  } else {
    eng::Scene scene = from->gameObject()->scene();
    where = scene.IsValid() ? scene.name() : from->root()->gameObject()->name();
    where += ": " + eng::NodePath(from->gameObject());
  }
  eng::Log::Write(eng::LogLevel::Warning, Channel, "missing node " + where + "/" + std::string(path));
}
