/*
 * Fills numbered placeholders in texts, pads texts to a line count and looks up rarity colours and
 * labels in the tuning record.
 */
#include "masterdata/TextFormat.h"

#include <algorithm>
#include <vector>

#include "app/VarietyParam.h"

namespace MasterData {

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args) {
  std::vector<std::string_view> list(args);
  std::string out;
  out.reserve(format.size() + 16);
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '{') {
      size_t close = format.find('}', i + 1);
      // Accepts one or two characters between the braces: "{7}" has a distance of 2 and "{12}" of
      // 3, while "{}" is left as text.
      if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
        size_t n = 0;
        bool digits = true;
        for (size_t k = i + 1; k < close; ++k) {
          if (format[k] < '0' || format[k] > '9') digits = false;
          // A character that is no digit makes n meaningless, but digits is then false and n goes
          // unused.
          n = n * 10 + static_cast<size_t>(format[k] - '0');
        }
        if (digits && n < list.size()) {
          out += list[n];
          // The loop's own increment then steps past the brace. Inserted text is not scanned
          // again, so braces inside an argument stay as they are.
          i = close;
          continue;
        }
      }
    }
    out += format[i];
  }
  return out;
}

void PadToLines(std::string& text, int lines) {
  auto count = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  // "a\nb" counts as 2 lines, so asking for 4 appends two line feeds; a text already long enough
  // is not cut.
  if (count < lines) text.append(static_cast<size_t>(lines - count), '\n');
}

namespace {
// Data outside the lists gives an empty entry rather than a read past the end.
std::string_view Entry(const std::vector<std::string>& list, int32_t rare) {
  if (rare < 1 || static_cast<size_t>(rare) > list.size()) return {};
  return list[static_cast<size_t>(rare - 1)];
}
}  // namespace

std::string_view RareColorCode(int32_t rare) { return Entry(VarietyParam::instance().RareLevelTextColorCodes, rare); }
std::string_view RareText(int32_t rare) { return Entry(VarietyParam::instance().RareLevelTexts, rare); }

}  // namespace MasterData
