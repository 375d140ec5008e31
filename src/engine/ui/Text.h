/*
 * Adds a string, its font size, alignment and a display limit to Graphic.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

// Numbered row by row, so value / 3 is the row and value % 3 the column: MiddleRight is 5, row 1,
// column 2.
enum class TextAnchor : int32_t {
  UpperLeft = 0,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Graphic {
  ENG_COMPONENT(Text)

 public:
  const std::string& text() const { return text_; }
  void text(std::string t) { text_ = std::move(t); }
  int32_t fontSize = 32;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  // Code points shown (typewriter); -1 shows all.
  int32_t maxVisibleCharacters = -1;

  void Fields(FieldVisitor& f) override;

 private:
  std::string text_;
};

}  // namespace eng
