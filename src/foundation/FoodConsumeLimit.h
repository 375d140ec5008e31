#pragma once
#include <cstdint>

namespace Garden {

// How many nuts of each grade a dragon of one rank may eat.
struct FoodConsumeLimit {
  int32_t normal = 0;
  int32_t rare = 0;
  int32_t king = 0;
  // Whether a rank-up changes what the dragon may eat.
  bool IsDifferent(const FoodConsumeLimit& other) const { return *this != other; }
  friend bool operator==(const FoodConsumeLimit&, const FoodConsumeLimit&) = default;
};

}  // namespace Garden
