/*
 * Reads decimal integers by trimming blanks, taking one sign off by hand and parsing the rest as a
 * magnitude that is then checked against the target type.
 */
#include "engine/sys/Parse.h"

#include <charconv>
#include <limits>

namespace eng::sys {
namespace {
bool IsBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Blank text, a lone sign and a second sign, as in "+-5", all stop here.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  // Parse the magnitude unsigned so the most negative value reads too.
  uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // An end short of the text means trailing characters, as in "12a".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const auto max = static_cast<uint64_t>(std::numeric_limits<T>::max());
  // The negative side reaches one further: for int32_t, 2147483648 passes only with a minus sign.
  if (magnitude > max + (negative ? 1 : 0)) return std::nullopt;
  // The subtraction wraps in uint64_t and the cast brings it back as the negative value.
  return negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
}
}  // namespace

std::optional<int32_t> Parse::Int32(std::string_view text) {
  return ParseInteger<int32_t>(text);
}
std::optional<int64_t> Parse::Int64(std::string_view text) {
  return ParseInteger<int64_t>(text);
}

}  // namespace eng::sys
