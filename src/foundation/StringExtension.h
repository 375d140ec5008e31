#pragma once
// Small text checks used by the screens.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class StringExtension {
 public:
  // True for none or the empty text only: a text of blanks counts as not empty.
  static bool IsNullOrWhiteSpace(const std::optional<std::string>& text) { return !text || text->empty(); }
  static bool IsNullOrWhiteSpace(const std::string& text) { return text.empty(); }
  static bool IsNullOrWhiteSpace(std::string_view text) { return text.empty(); }
  static bool IsNullOrWhiteSpace(const char* text) { return text == nullptr || *text == '\0'; }

  // 1 + the number of line feeds.
  static int32_t CalcLineNum(std::string_view text);
};
