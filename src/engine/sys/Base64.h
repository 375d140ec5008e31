#pragma once
// Base64 (RFC 4648) with "=" padding, in the standard alphabet or the URL-safe one ("-" and "_" for
// "+" and "/"). Decoding is strict: a length that is not a multiple of four, a character outside the
// alphabet, padding anywhere but the end, or stray bits in the last character give none.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng::sys {

class Base64 {
 public:
  enum class Alphabet : int32_t { Standard = 0, UrlSafe = 1 };

  static std::string Encode(std::span<const uint8_t> bytes, Alphabet alphabet = Alphabet::Standard);
  static std::string Encode(std::string_view bytes, Alphabet alphabet = Alphabet::Standard);
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text, Alphabet alphabet = Alphabet::Standard);
};

}  // namespace eng::sys
