#pragma once
// The open and close animation of a screen part: alpha with a slide, a punch or a fade, in the late
// per-frame phase on unscaled time. Closing runs backward at half the duration.
#include <cstdint>

#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"
#include "engine/math/Vector3.h"

namespace eng {
class CanvasGroup;
class RectTransform;
}  // namespace eng

class UIAnimator : public eng::Behaviour {
  ENG_COMPONENT(UIAnimator)

 public:
  enum class MoveType : int32_t { Slide = 0, Punch = 1, Fade = 2 };
  enum class Direction : int32_t { Right = 0, Left = 1, Up = 2, Down = 3 };

  // Once: takes the canvas group (added when missing), the place (anchored on a canvas) and the scale.
  void Initialize();
  void Open();
  void Close();
  void Stop();

  bool manualControl() const { return _manualControl; }
  bool animating() const { return _animating; }
  float currentAnimationDuration() const { return _currentAnimationDuration; }

  void Fields(eng::FieldVisitor& f) override;

 private:
  void Play(bool forward, float durationRate);
  void Apply(float v);

  MoveType _moveType = MoveType::Slide;
  Direction _direction = Direction::Right;
  bool _manualControl = false;
  eng::Vector3 _orgPos{};
  eng::Vector3 _orgScale{1.f, 1.f, 1.f};
  bool _initialized = false;
  eng::CanvasGroup* _canvasGroup = nullptr;
  eng::RectTransform* _rectTransform = nullptr;
  eng::Tween _fadeAnimation;
  bool _animating = false;
  float _currentAnimationDuration = 0.f;
};
