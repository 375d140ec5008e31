#pragma once
// Fades the canvas renderers of its object and children by an alpha curve on the scaled clock, once
// or looping, from Play on.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"

namespace eng {
class Graphic;
}

class UIFadeAnimation : public eng::Behaviour {
  ENG_COMPONENT(UIFadeAnimation)

 public:
  void Play();
  bool isPlaying() const { return _playing; }
  void SetCurve(eng::AnimationCurve curve) { _fadeCurve = std::move(curve); }

  void Fields(eng::FieldVisitor& f) override;

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  eng::AnimationCurve _fadeCurve;
  bool _loop = false;
  float _time = 0.f;
  bool _playing = false;
  std::vector<eng::Ref<eng::Graphic>> _renderers;
};
