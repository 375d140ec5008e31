#pragma once
// Scrolls a texture at a steady velocity on the scaled clock: the main texture offset of the mesh
// renderer's own material, or the UV rectangle of a raw image.
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"
#include "engine/math/Vector2.h"

namespace eng {
class Material;
class RawImage;
}  // namespace eng

class UVScroll : public eng::Behaviour {
  ENG_COMPONENT(UVScroll)

 public:
  eng::Vector2 offset() const { return _offset; }
  void Fields(eng::FieldVisitor& f) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  eng::Vector2 _velocity{};
  eng::Vector2 _offset{};
  eng::Material* _material = nullptr;
  eng::RawImage* _rawImage = nullptr;
};
