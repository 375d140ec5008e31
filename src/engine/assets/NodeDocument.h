#pragma once
// Node documents: templates ({"$type": "GameObject", …node…}) and scenes ({"$type": "Scene", "roots": […]}).
// A node: name, active, tag, layer, transform {pos, rot (Euler degrees), scale} or rect {anchorMin,
// anchorMax, pivot, pos, size}, components [{"type": registered name, fields…, "enabled"}], children,
// prefab (another template cloned here; its name, flags, components' fields can be overridden).
// Reference fields: "@A/B" (node path from the document root; in scenes the first segment names a root),
// "@A/B:Type" (a component there), "asset:Path" (a loaded asset or template), null.
// Loading is strict: an unknown node key, component type or field, a value of the wrong kind or an
// unresolved reference gives one error naming the file and the node path, and no tree at all.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

class NodeDocument {
 public:
  static std::unique_ptr<GameObject> BuildTemplate(const nlohmann::json& document, std::string_view file);
  static std::optional<std::vector<std::unique_ptr<GameObject>>> BuildScene(const nlohmann::json& document,
                                                                            std::string_view file);
};

}  // namespace eng
