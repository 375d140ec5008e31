/*
 * Checks that the operators ENG_FLAGS gives a scoped enum combine, mask, clear and toggle bits
 * without casts.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Flags.h"

namespace {

enum class Bits : int32_t { None = 0, A = 1, B = 2, C = 4 };
ENG_FLAGS(Bits)

TEST(FlagsTest, Operators) {
  Bits b = Bits::A | Bits::C;
  EXPECT_EQ(b & Bits::C, Bits::C);
  EXPECT_EQ(b & Bits::B, Bits::None);
  b &= ~Bits::A;
  EXPECT_EQ(b, Bits::C);
  b ^= Bits::B;
  EXPECT_EQ(b, Bits::B | Bits::C);
}

}  // namespace
