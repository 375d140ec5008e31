/*
 * Turns a script's colour text into an engine colour and never reports failure: text it can't read
 * comes out as opaque black. A leading '#' sends the rest to the hex reader; other text is
 * lower-cased and looked up in a constant table of names, where empty text finds no match either.
 */
#include "story/StoryColor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <utility>

namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Takes the digits without the '#'. Three or six digits leave alpha at its preset 1, four or eight
// set it. Another length or a single bad digit gives no colour at all, not a partly read one.
std::optional<eng::Color> ParseHex(std::string_view digits) {
  const size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  const bool shortForm = n <= 4;
  std::array<float, 4> channels{0.f, 0.f, 0.f, 1.f};
  const size_t count = shortForm ? n : n / 2;
  for (size_t i = 0; i < count; ++i) {
    int value = 0;
    if (shortForm) {
      const auto d = HexDigit(digits[i]);
      if (!d) return std::nullopt;
      // One digit stands for the same digit twice: 'f' is 15 * 17 = 255, and '8' is 8 * 17 = 136,
      // just as "88" gives 8 * 16 + 8.
      value = *d * 17;
    } else {
      const auto hi = HexDigit(digits[2 * i]);
      const auto lo = HexDigit(digits[2 * i + 1]);
      if (!hi || !lo) return std::nullopt;
      value = *hi * 16 + *lo;
    }
    channels[i] = static_cast<float>(value) / 255.f;
  }
  return eng::Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

eng::Color StoryColor::ParseHtml(std::string_view text) {
  if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1)).value_or(eng::Color::black());
  std::string name(text);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  static const std::pair<const char*, eng::Color> kNames[] = {
      {"black", {0.f, 0.f, 0.f, 1.f}},   {"white", {1.f, 1.f, 1.f, 1.f}},   {"red", {1.f, 0.f, 0.f, 1.f}},
      {"lime", {0.f, 1.f, 0.f, 1.f}},    {"green", {0.f, 0.5f, 0.f, 1.f}},  {"blue", {0.f, 0.f, 1.f, 1.f}},
      {"yellow", {1.f, 1.f, 0.f, 1.f}},  {"cyan", {0.f, 1.f, 1.f, 1.f}},    {"magenta", {1.f, 0.f, 1.f, 1.f}},
      {"grey", {0.5f, 0.5f, 0.5f, 1.f}}, {"gray", {0.5f, 0.5f, 0.5f, 1.f}}, {"clear", {0.f, 0.f, 0.f, 0.f}},
  };
  for (const auto& [key, color] : kNames) {
    if (name == key) return color;
  }
  return eng::Color::black();
}
