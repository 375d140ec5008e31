#pragma once
// Nodes by their path from a scene root ("UIRoot/Canvas/Win"), over every loaded scene in load
// order and then the keep-alive scene; and the path of a node.
#include <string>
#include <string_view>

namespace eng {

class GameObject;

GameObject* FindNodeByPath(std::string_view path);
// Names from the root down, joined by "/".
std::string NodePath(const GameObject* go);

}  // namespace eng
