#pragma once
// Draws the node's mesh (MeshFilter) with a material: either a shared one (an asset, not owned) or
// the renderer's own.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace eng {

class MeshRenderer : public Renderer {
  ENG_COMPONENT(MeshRenderer)

 public:
  // The renderer's own material when it has one, else the shared one.
  Material* material() const { return ownMaterial_ ? ownMaterial_.get() : sharedMaterial_; }
  void material(std::unique_ptr<Material> m) { ownMaterial_ = std::move(m); }
  Material* sharedMaterial() const { return sharedMaterial_; }
  void sharedMaterial(Material* m) { sharedMaterial_ = m; }

  void Fields(FieldVisitor& f) override;

 private:
  Material* sharedMaterial_ = nullptr;
  std::unique_ptr<Material> ownMaterial_;
};

}  // namespace eng
