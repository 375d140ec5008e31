/*
 * Visits the base renderer's fields first, then the shared material.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Fields.h"

namespace eng {

void MeshRenderer::Fields(FieldVisitor& f) {
  Renderer::Fields(f);
  f("material", sharedMaterial_);
}

}  // namespace eng
