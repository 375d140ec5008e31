#pragma once
// The colour codes texts carry ("<color=#RRGGBB>" or "#RRGGBBAA", closed by "</color>", nestable)
// turned into coloured characters. Size tags ("<size=N>", "</size>") are dropped: a text is drawn at
// one size. A tag that does not parse is shown as it stands.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

struct RichGlyph {
  char32_t codePoint;
  eng::Color color;
};

namespace RichText {
// Replaces `out` with the characters of `text`, the first `maxVisible` only when it is not negative;
// characters outside every tag take `base`.
void Parse(std::string_view text, eng::Color base, int32_t maxVisible, std::vector<RichGlyph>& out);
}  // namespace RichText
