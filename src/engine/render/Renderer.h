#pragma once
// Base of the scene renderers (sprites, meshes, particles): drawn while enabled and active, in sorting
// layer order, then sorting order. The tint block overrides the material's colour per renderer.
#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace eng {

class Renderer : public Behaviour {
 public:
  int32_t sortingLayerID() const { return sortingLayerID_; }
  void sortingLayerID(int32_t id) { sortingLayerID_ = id; }
  std::string_view sortingLayerName() const;
  void sortingLayerName(std::string_view name);
  int32_t sortingOrder() const { return sortingOrder_; }
  void sortingOrder(int32_t order) { sortingOrder_ = order; }

  bool HasPropertyBlock() const { return !block_.isEmpty(); }
  // Copies the renderer's block into `out` (empty when none was set).
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  const MaterialPropertyBlock& propertyBlock() const { return block_; }

  // Drawn this frame: enabled on an active object.
  bool isVisible() const { return isActiveAndEnabled(); }

  void Fields(FieldVisitor& f) override;

 protected:
  Renderer() = default;

 private:
  int32_t sortingLayerID_ = 0;
  int32_t sortingOrder_ = 0;
  MaterialPropertyBlock block_;
};

}  // namespace eng
