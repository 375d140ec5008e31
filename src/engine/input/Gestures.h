#pragma once
// The touch-gesture service: finger down and up, taps and swipes, whatever the UI input switch says.
// A tap is a release within 0.5 s of the press that moved less than 20 reference pixels; a swipe a
// release within 0.5 s that moved 50 or more (reference pixels: screen pixels at a height of 1080).
#include <cstdint>

#include "engine/core/Delegate.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

class Camera;

struct TouchFinger {
  int32_t index = 0;  // the finger id
  Vector2 screenPosition;
  Vector2 startScreenPosition;
  Vector2 lastScreenPosition;
  Vector2 swipeScreenDelta;  // screenPosition − startScreenPosition at release
  float age = 0.f;           // seconds since the press, unscaled

  // The world point under the finger, `distance` in front of the camera (the main camera when none
  // is given); the screen position itself when there is no camera.
  Vector3 GetWorldPosition(float distance, const Camera* camera = nullptr) const;
};

class Gestures {
 public:
  static constexpr float kTapSeconds = 0.5f;
  static constexpr float kTapThreshold = 20.f;
  static constexpr float kSwipeThreshold = 50.f;

  using FingerEvent = Event<const TouchFinger&>;
  static FingerEvent& OnFingerDown();
  static FingerEvent& OnFingerUp();
  static FingerEvent& OnFingerTap();
  static FingerEvent& OnFingerSwipe();

  // The input phase, after the event system.
  static void DispatchFrame();
};

}  // namespace eng
