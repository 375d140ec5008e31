#pragma once
// Blinks the scene sprite renderers of its object and children (the exclamation mark over event
// characters): by a shared preset clock, or by its own alpha curve on the unscaled clock.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "ui/UIBlinkAnimation.h"

namespace eng {
class SpriteRenderer;
}

class SpriteBlinkAnimation : public eng::Behaviour {
  ENG_COMPONENT(SpriteBlinkAnimation)

 public:
  using Preset = UIBlinkAnimation::Preset;

  float time() const { return _time; }
  void Fields(eng::FieldVisitor& f) override;

 protected:
  void OnCreated() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Apply();

  eng::AnimationCurve _blinkCurve;
  Preset _curvePreset = Preset::None;
  float _time = 0.f;
  std::vector<eng::Ref<eng::SpriteRenderer>> _renderers;
};
