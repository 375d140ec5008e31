#pragma once
// A script's colour text: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name; anything else is
// opaque black.
#include <string_view>

#include "engine/math/Color.h"

class StoryColor {
 public:
  static eng::Color ParseHtml(std::string_view text);
};
