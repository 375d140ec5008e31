#pragma once
// Whole numbers from text the way the platform's integer parse reads them: optional blanks around,
// an optional sign, decimal digits; anything else, or a value out of range, gives none.
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng::sys {

class Parse {
 public:
  static std::optional<int32_t> Int32(std::string_view text);
  static std::optional<int64_t> Int64(std::string_view text);
};

}  // namespace eng::sys
