#pragma once
// The scene's world as text: each character on show (its path, animation and, on request, its frame
// and place on screen) and each touch target of the current scene; and where a tap on a world node
// lands on the screen.
#include <optional>
#include <string>

#include "engine/math/Vector2.h"

namespace eng {
class GameObject;
}

class WorldText {
 public:
  // Without `withFrames` only what changes when the scene does (not every animation frame).
  static std::string Describe(bool withFrames);
  // A touch target (on the node or above it) or a character (on it or below it).
  static bool IsWorldTarget(const eng::GameObject& go);
  // The screen point over a world node: the centre of its touch target (on it or above it), else its
  // position; none without a main camera.
  static std::optional<eng::Vector2> ScreenPointOf(const eng::GameObject& go);
};
