#pragma once
// Easing functions over a progress p in [0, 1].
class Easings {
 public:
  // sin(p × π/2), with π/2 as the single-precision 1.5707964.
  static float SineEaseOut(float p);
};
