#pragma once
// Input as the game reads it, latched once per frame from the input queue (platform-events phase):
// touches with phases, keys pressed and released this frame, text typed this frame.
// A finger or key changes at most once per frame; later events wait for the next frame, so a tap
// queued at once is a press in one frame and a release in the next.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace eng {

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int32_t fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static int32_t touchCount();
  static const Touch& GetTouch(int32_t index);
  static bool GetKeyUp(KeyCode key);
  static const std::string& inputString();

  // The platform-events phase: takes this frame's events from the queue.
  static void Latch();
};

// The platform side: tests, the text front end and a window front end feed the same queue.
class InputQueue {
 public:
  static void TouchBegan(int32_t fingerId, Vector2 position);
  static void TouchMoved(int32_t fingerId, Vector2 position);
  static void TouchEnded(int32_t fingerId, Vector2 position);
  static void TouchCanceled(int32_t fingerId);
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  static void Text(std::string_view utf8);
  static void Focus(bool hasFocus);
  static void Quit();
  // Events not yet latched.
  static int32_t pending();
};

}  // namespace eng
