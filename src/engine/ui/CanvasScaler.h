#pragma once
// How a root canvas scales with the screen: constant pixels, or by the reference resolution, matching
// the width (0) or the height (1) or between (logarithmic blend).
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace eng {

class CanvasScaler : public Behaviour {
  ENG_COMPONENT(CanvasScaler)

 public:
  enum class ScaleMode : int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1920.f, 1080.f};
  float matchWidthOrHeight = 0.f;
  float scaleFactor = 1.f;  // ConstantPixelSize

  float ComputeScale(float screenWidth, float screenHeight) const;
  void Fields(FieldVisitor& f) override;
};

}  // namespace eng
