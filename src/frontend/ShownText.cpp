#include "frontend/ShownText.h"

#include <array>

namespace {
// The tags the text renderer reads; any other "<" is the text's own.
constexpr std::array<std::string_view, 6> kTags = {"color", "size", "b", "i", "material", "quad"};

// The length of the tag at the start of `text`, or 0.
size_t TagLength(std::string_view text) {
  const size_t end = text.find('>');
  if (text.size() < 3 || text[0] != '<' || end == std::string_view::npos) return 0;
  std::string_view name = text.substr(text[1] == '/' ? 2 : 1, end - (text[1] == '/' ? 2 : 1));
  name = name.substr(0, name.find('='));
  for (std::string_view tag : kTags) {
    if (name == tag) return end + 1;
  }
  return 0;
}
}  // namespace

std::string StripMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (const size_t tag = TagLength(text.substr(i)); tag > 0) {
      i += tag;
    } else {
      out += text[i++];
    }
  }
  return out;
}
