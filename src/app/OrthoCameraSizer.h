#pragma once
// Sizes an orthographic camera so that the designed picture of aspect `_baseAspectRatio` fits: full
// height on screens wider than 16:9, full width on narrower ones.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace eng {
class Camera;
}

class OrthoCameraSizer : public eng::Behaviour {
  ENG_COMPONENT(OrthoCameraSizer)

 public:
  static constexpr eng::Vector2 ReferenceAspectRatio{16.f, 9.f};
  static constexpr float ReferenceHeightRatio = 9.f / 16.f;

  // The screen is wider than 16:9.
  static bool IsUnderHeightRatio();
  void UpdateCameraSize();

  void Fields(eng::FieldVisitor& f) override;

 protected:
  void OnCreated() override { UpdateCameraSize(); }

 private:
  eng::Vector2 _baseAspectRatio{1.f, 1.f};
  float _baseCameraSize = 1.f;
  eng::Camera* _camera = nullptr;
};
