/*
 * Estimates text height without laying out glyphs: it splits the text at line breaks, estimates
 * each line's width, and turns the wrapped line count into a height.
 */
#include "ui/TextMeasure.h"

#include <cmath>
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// Lead bytes count code points; a multi-byte one is taken as full width.
float LineWidth(const std::string& line, float fontSize) {
  float width = 0.f;
  for (unsigned char c : line) {
    // Bytes from 0x80 to 0xBF continue a UTF-8 character and add nothing, so a three-byte
    // character counts once.
    if (c < 0x80)
      width += fontSize * 0.55f;
    else if (c >= 0xC0)
      width += fontSize;
  }
  return width;
}
}  // namespace

float TextMeasure::PreferredHeight(const eng::Text& text) {
  const std::string& s = text.text();
  if (s.empty()) return 0.f;
  const eng::RectTransform* rect = text.rectTransform();
  const float width = rect != nullptr ? rect->rect().width : 0.f;
  const auto fontSize = static_cast<float>(text.fontSize);
  int lines = 0;
  size_t start = 0;
  while (true) {
    const size_t end = s.find('\n', start);
    const std::string line = s.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const float w = LineWidth(line, fontSize);
    lines += width > 0.f && w > width ? static_cast<int>(std::ceil(w / width)) : 1;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Three lines at font size 20 give 3 * 20 * 1.25 = 75.
  return static_cast<float>(lines) * fontSize * kLineSpacing;
}
