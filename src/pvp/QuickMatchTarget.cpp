/*
 * Parses typed text strictly: "12a" stops before the end and gives 0, and 1000000000 fits 32 bits
 * but exceeds MaxUserId.
 */
#include "pvp/QuickMatchTarget.h"

#include <charconv>

namespace PvP {

int32_t QuickMatchTarget::Validate(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
  if (value < 0 || value > MaxUserId) return 0;
  return value;
}

}  // namespace PvP
