/*
 * Advances a texture offset by velocity times frame time and writes it to the one target that
 * Start found. The raw image is looked up only when there is no mesh renderer, and with neither
 * the offset still advances.
 */
#include "ui/UVScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RawImage.h"

namespace {
float Wrap(float v) {
  // Subtracting the floor wraps backwards as well: -0.25 becomes 0.75. A tiny negative value can
  // round to exactly 1, so the upper bound is included.
  return std::clamp(v - std::floor(v), 0.f, 1.f);
}
}  // namespace

void UVScroll::Fields(eng::FieldVisitor& f) {
  f("_velocity", _velocity);
  f("_offset", _offset);
}

void UVScroll::Start() {
  if (auto* renderer = gameObject()->GetComponent<eng::MeshRenderer>()) {
    _material = renderer->material();
  } else {
    _rawImage = gameObject()->GetComponent<eng::RawImage>();
  }
}

void UVScroll::Update() {
  const float dt = eng::Time::deltaTime();
  _offset = {Wrap(_offset.x + _velocity.x * dt), Wrap(_offset.y + _velocity.y * dt)};
  if (_material != nullptr) {
    _material->SetTextureOffset("_MainTex", _offset);
  } else if (_rawImage != nullptr) {
    // Only the corner moves; the size of the rectangle is left as it was set.
    _rawImage->uvRect.x = _offset.x;
    _rawImage->uvRect.y = _offset.y;
  }
}
