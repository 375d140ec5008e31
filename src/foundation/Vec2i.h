#pragma once
// A pair of whole numbers (grid positions and sizes).
#include <cstdint>

struct Vec2i {
  int32_t x = 0;
  int32_t y = 0;

  static const Vec2i zero;
  friend bool operator==(const Vec2i&, const Vec2i&) = default;
};

inline constexpr Vec2i Vec2i::zero{0, 0};
