/*
 * Computes the factor between screen pixels and canvas units, falling back to 1 for unusable
 * settings.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"

namespace eng {

float CanvasScaler::ComputeScale(float screenWidth, float screenHeight) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.f ? scaleFactor : 1.f;
  if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
  float logW = std::log2(screenWidth / referenceResolution.x);
  float logH = std::log2(screenHeight / referenceResolution.y);
  float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  // A 3840x1080 screen against 1920x1080 has logs 1 and 0: matching 0 gives 2, 1 gives 1 and 0.5
  // gives about 1.41.
  return std::pow(2.f, logW + (logH - logW) * m);
}

void CanvasScaler::Fields(FieldVisitor& f) {
  f("uiScaleMode", uiScaleMode);
  f("referenceResolution", referenceResolution);
  f("matchWidthOrHeight", matchWidthOrHeight);
  f("scaleFactor", scaleFactor);
}

}  // namespace eng
