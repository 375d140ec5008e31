/*
 * Builds the mesh and material for a textured quad when the component is created, adding the
 * renderer and filter if the node lacks them. Without a sprite it does nothing.
 */
#include "app/QuadSpriteRenderer.h"

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

void QuadSpriteRenderer::OnCreated() {
  if (!_sprite) return;
  eng::GameObject* go = gameObject();
  auto* renderer = go->GetComponent<eng::MeshRenderer>();
  if (!renderer) renderer = go->AddComponent<eng::MeshRenderer>();
  auto* filter = go->GetComponent<eng::MeshFilter>();
  if (!filter) filter = go->AddComponent<eng::MeshFilter>();
  eng::Texture2D* texture = _sprite->texture.get();
  // A mesh already on the filter is kept, whatever its size.
  if (!filter->mesh()) {
    // The whole texture, not the sprite's rectangle, centred on the node.
    const float w = texture ? static_cast<float>(texture->width) : _sprite->rect.width;
    const float h = texture ? static_cast<float>(texture->height) : _sprite->rect.height;
    auto mesh = std::make_unique<eng::Mesh>("Quad");
    // Corners run bottom left, top left, bottom right, top right. A 64x32 texture gives x of -32
    // and 32 and y of -16 and 16.
    mesh->vertices = {{-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, -h / 2, 0}, {w / 2, h / 2, 0}};
    mesh->uv = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    // Both triangles share the edge 1-2 and have the same winding, so they face the same way.
    mesh->triangles = {0, 1, 2, 3, 2, 1};
    mesh->normals.assign(4, eng::Vector3{0, 0, 1});
    filter->mesh(std::move(mesh));
  }
  const eng::Material* current = renderer->material();
  // A material that already uses this shader is kept together with its texture; any other is
  // replaced.
  if (!current || current->shaderName() != eng::Shader::kUnlitTransparent) {
    auto material = std::make_unique<eng::Material>(std::string(eng::Shader::kUnlitTransparent));
    material->mainTexture(texture);
    renderer->material(std::move(material));
  }
}

void QuadSpriteRenderer::Fields(eng::FieldVisitor& f) {
  f("_sprite", _sprite);
}
