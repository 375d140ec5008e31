/*
 * Turns marked-up text into a flat list of characters, each with its colour. One pass over the
 * bytes tries the tags at each position first and otherwise decodes one character. Colour tags
 * push and pop a small stack, size tags are dropped without effect, and a tag that cannot be read
 * stays in the text as ordinary characters.
 */
#include "frontend/window/RichText.h"

#include <algorithm>
#include <optional>

#include "engine/sys/Utf.h"

namespace {

std::optional<int> Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// The colour names rich text knows besides hex codes.
std::optional<eng::Color> NamedColor(std::string_view name) {
  struct Named {
    std::string_view name;
    eng::Color color;
  };
  static constexpr Named kNames[] = {
      {"aqua", {0.f, 1.f, 1.f, 1.f}},
      {"black", {0.f, 0.f, 0.f, 1.f}},
      {"blue", {0.f, 0.f, 1.f, 1.f}},
      {"brown", {0.647f, 0.165f, 0.165f, 1.f}},
      {"cyan", {0.f, 1.f, 1.f, 1.f}},
      {"darkblue", {0.f, 0.f, 0.627f, 1.f}},
      {"fuchsia", {1.f, 0.f, 1.f, 1.f}},
      {"green", {0.f, 0.502f, 0.f, 1.f}},
      {"grey", {0.502f, 0.502f, 0.502f, 1.f}},
      {"lightblue", {0.678f, 0.847f, 0.902f, 1.f}},
      {"lime", {0.f, 1.f, 0.f, 1.f}},
      {"magenta", {1.f, 0.f, 1.f, 1.f}},
      {"maroon", {0.502f, 0.f, 0.f, 1.f}},
      {"navy", {0.f, 0.f, 0.502f, 1.f}},
      {"olive", {0.502f, 0.502f, 0.f, 1.f}},
      {"orange", {1.f, 0.647f, 0.f, 1.f}},
      {"purple", {0.502f, 0.f, 0.502f, 1.f}},
      {"red", {1.f, 0.f, 0.f, 1.f}},
      {"silver", {0.753f, 0.753f, 0.753f, 1.f}},
      {"teal", {0.f, 0.502f, 0.502f, 1.f}},
      {"white", {1.f, 1.f, 1.f, 1.f}},
      {"yellow", {1.f, 0.922f, 0.016f, 1.f}},
  };
  // The match is exact, so "Red" is not a colour.
  for (const Named& n : kNames)
    if (n.name == name) return n.color;
  return std::nullopt;
}

// "#RRGGBB", "#RRGGBBAA" or a colour name.
std::optional<eng::Color> ParseColor(std::string_view code) {
  if (code.empty() || code[0] != '#') return NamedColor(code);
  if (code.size() != 7 && code.size() != 9) return std::nullopt;
  // Alpha stays 1 when the code has only six digits.
  float channels[4] = {1.f, 1.f, 1.f, 1.f};
  // Each step reads the two digits after position i, skipping the '#': "#FF8000" gives 255, 128
  // and 0, each divided by 255. One bad digit rejects the whole code.
  for (size_t i = 0; i + 1 < code.size(); i += 2) {
    auto hi = Hex(code[i + 1]);
    auto lo = Hex(code[i + 2]);
    if (!hi || !lo) return std::nullopt;
    channels[i / 2] = static_cast<float>(*hi * 16 + *lo) / 255.f;
  }
  return eng::Color{channels[0], channels[1], channels[2], channels[3]};
}

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr std::string_view kSizeOpen = "<size=";
constexpr std::string_view kSizeClose = "</size>";

// The length of a "<size=N>" tag (N whole digits) at the start of `rest`, or 0.
size_t SizeTagLength(std::string_view rest) {
  if (!rest.starts_with(kSizeOpen)) return 0;
  size_t i = kSizeOpen.size();
  while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') ++i;
  // "<size=24>" gives 9. Without a digit or the closing '>' it is no tag and is shown as text.
  return i > kSizeOpen.size() && i < rest.size() && rest[i] == '>' ? i + 1 : 0;
}

}  // namespace

// Tags use up no visible characters, so a text revealed letter by letter does not pause on them. A
// negative maxVisible means no limit, and 0 shows nothing.
void RichText::Parse(std::string_view text, eng::Color base, int32_t maxVisible, std::vector<RichGlyph>& out) {
  out.clear();
  // Nesting deeper than this keeps the innermost colours that fit; texts nest one or two.
  constexpr int kMaxDepth = 8;
  // Slot 0 holds the base colour and is never overwritten, so closing every tag returns to it.
  eng::Color stack[kMaxDepth + 1] = {base};
  int depth = 0;
  size_t i = 0;
  while (i < text.size()) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with(kOpen)) {
      const size_t end = rest.find('>');
      if (end != std::string_view::npos) {
        // An unknown colour falls through to the character code below, so the tag's '<' is output
        // and the rest follows one character at a time.
        if (auto color = ParseColor(rest.substr(kOpen.size(), end - kOpen.size()))) {
          depth = depth < kMaxDepth ? depth + 1 : depth;
          stack[depth] = *color;
          i += end + 1;
          continue;
        }
      }
    } else if (rest.starts_with(kClose) && depth > 0) {
      --depth;
      i += kClose.size();
      continue;
    } else if (const size_t sizeTag = SizeTagLength(rest); sizeTag > 0) {
      i += sizeTag;
      continue;
    } else if (rest.starts_with(kSizeClose)) {
      i += kSizeClose.size();
      continue;
    }
    // One UTF-8 sequence; an ill-formed byte becomes one replacement character.
    size_t length = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells the length of the sequence: 0xE2 starts one of 3 bytes. Plain ASCII and
    // stray continuation bytes keep length 1.
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    // A sequence cut off by the end of the text must not move i past it.
    length = std::min(length, text.size() - i);
    const std::u32string decoded = eng::sys::Utf::DecodeUtf8(text.substr(i, length));
    for (char32_t c : decoded) {
      // Tested for each decoded character, as one slice can decode to several.
      if (maxVisible >= 0 && static_cast<int32_t>(out.size()) >= maxVisible) return;
      out.push_back({c, stack[depth]});
    }
    i += length;
  }
}
