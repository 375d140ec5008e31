#pragma once
// The height a text needs at its width, as the window draws it: each line break starts a line, and a line
// wraps when its glyphs pass the width (a full-width glyph counts its font size, any other about half).
namespace eng {
class Text;
}

class TextMeasure {
 public:
  static constexpr float kLineSpacing = 1.25f;
  static float PreferredHeight(const eng::Text& text);
};
