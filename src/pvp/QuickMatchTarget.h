#pragma once
// The quick match's typed opponent: a user id of the server's nine digits.
#include <cstdint>
#include <string_view>

namespace PvP {

class QuickMatchTarget {
 public:
  static constexpr int32_t MaxUserId = 999'999'999;

  // The text as a decimal user id; 0 (no target) for text that does not read as a whole 32-bit
  // number, or for a value below 0 or above MaxUserId.
  static int32_t Validate(std::string_view text);
};

}  // namespace PvP
