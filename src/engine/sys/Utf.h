#pragma once
// UTF-8 / UTF-16 conversions and lengths. Invalid input never fails: each ill-formed sequence (or lone
// surrogate) becomes one U+FFFD, the way the platform's encoders replace them.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng::sys {

class Utf {
 public:
  static std::u16string Utf8ToUtf16(std::string_view utf8);
  static std::string Utf16ToUtf8(std::u16string_view utf16);
  static std::u32string DecodeUtf8(std::string_view utf8);
  static void AppendUtf8(std::string& out, char32_t codePoint);

  // The number of 16-bit characters the text has, where the game counts characters.
  static size_t Utf16Length(std::string_view utf8);
  static bool IsValidUtf8(std::string_view utf8);
  static std::string ToValidUtf8(std::string_view utf8);
};

}  // namespace eng::sys
