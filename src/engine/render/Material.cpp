/*
 * Implements the property bag as one flat list per value type. Setters and getters turn the name
 * into an id through Shader::PropertyToID and then scan the list for it.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace eng {
namespace {
// Overwrites an existing entry, so an id occurs at most once per list and Get may stop at the
// first match.
template <class V>
void Put(std::vector<std::pair<int32_t, V>>& list, std::string_view name, V value) {
  const int32_t id = Shader::PropertyToID(name);
  for (auto& entry : list) {
    if (entry.first == id) {
      entry.second = value;
      return;
    }
  }
  list.emplace_back(id, value);
}

template <class V>
V Get(const std::vector<std::pair<int32_t, V>>& list, std::string_view name, V fallback) {
  const int32_t id = Shader::PropertyToID(name);
  for (const auto& entry : list) {
    if (entry.first == id) return entry.second;
  }
  return fallback;
}
}  // namespace

// The base is built first and gets the name as an lvalue; only then may the member move from the
// string.
Material::Material(std::string shaderName) : Object(shaderName), shaderName_(std::move(shaderName)) {}

void Material::SetColor(std::string_view name, Color value) {
  Put(colors_, name, value);
}
Color Material::GetColor(std::string_view name) const {
  return Get(colors_, name, Color::white());
}
void Material::SetFloat(std::string_view name, float value) {
  Put(floats_, name, value);
}
float Material::GetFloat(std::string_view name) const {
  return Get(floats_, name, 0.f);
}
void Material::SetTexture(std::string_view name, Texture2D* texture) {
  Put(textures_, name, texture);
}
Texture2D* Material::GetTexture(std::string_view name) const {
  // The cast lets V be deduced as Texture2D* from both arguments; a bare nullptr would conflict.
  return Get(textures_, name, static_cast<Texture2D*>(nullptr));
}
void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
  Put(offsets_, name, offset);
}
Vector2 Material::GetTextureOffset(std::string_view name) const {
  return Get(offsets_, name, Vector2{});
}

}  // namespace eng
