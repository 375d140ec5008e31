#pragma once
// Easing functions on normalised time (0..1 → 0..1 at the ends).
#include <cstdint>

namespace eng {

enum class Ease : int32_t {
  Linear = 0,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// t is clamped to 0..1; Back and Elastic overshoot in between.
float EaseEvaluate(Ease ease, float t);

}  // namespace eng
