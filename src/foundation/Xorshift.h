#pragma once
// Marsaglia's xorshift128 on four 32-bit words. The battle draws every outcome from one of these, so the
// arithmetic below (single-precision rounding included) decides what a seed produces:
//   seed s (64-bit): x = 521288629, y = s >> 32, z = s & 0xFFFFFFFF, w = z ^ 521288629.
//   step: t = x ^ (x << 11); x = y; y = z; z = w; w = w ^ (w >> 19) ^ t ^ (t >> 8); yields w.
//   Value(): float(double(w) / 4294967295.0), in [0, 1]; exactly 1 for the 129 largest w.
//   Next(min, max): min + trunc(double(uint32(max - min)) * Value()), wrapping; so max itself comes
//   out whenever Value() is exactly 1.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/ProcessStatic.h"

class Xorshift {
 public:
  // Seeded with the local wall clock's now in ticks.
  Xorshift();
  explicit Xorshift(uint64_t seed) { SetSeed(seed); }

  void SetSeed(uint64_t seed);
  uint32_t Next();
  float Value();
  int32_t Next(int32_t minValue, int32_t maxValue);
  // Next(minValue, maxValue) of the shared generator.
  static int32_t Range(int32_t minValue, int32_t maxValue);
  static Xorshift& instance();
  // "(x, y, z, w)"
  std::string ToString() const;

  uint32_t x = 0;
  uint32_t y = 0;
  uint32_t z = 0;
  uint32_t w = 0;

 private:
  static eng::ProcessStatic<std::optional<Xorshift>> _instance;
};
