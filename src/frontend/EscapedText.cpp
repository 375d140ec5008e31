/*
 * Copies text while replacing control characters and backslashes by visible escapes. Bytes from
 * 0x80 up pass unchanged, which keeps UTF-8 text readable.
 */
#include "frontend/EscapedText.h"

#include <algorithm>
#include <cstdio>

std::string EscapeControls(std::string_view text) {
  const auto plain = [](char ch) { return ch != '\\' && static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7f; };
  if (std::all_of(text.begin(), text.end(), plain)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control characters.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          // Backslash, x, two hex digits and the terminator.
          char escaped[5];
          std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
          out += escaped;
        } else {
          out += ch;
        }
    }
  }
  return out;
}
