/*
 * Pins the number helpers: version text to integer, rounding, bit flags, chance checks, weighted
 * lotteries, random index picks and clamped list access. The random helpers draw from one of two
 * shared generators, a general one and one for battles, so tests seed the generator they use
 * before drawing. The fixture resets process-wide state after each test, which keeps one test's
 * seed from reaching the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/random/Random.h"
#include "foundation/BattleRandom.h"
#include "foundation/Utility.h"

namespace {

class UtilityTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::SetConsole(false); }
  void TearDown() override { eng::ResetProcessStatics(); }
};

// Each dot multiplies the value so far by 1000 and the next part is added: 1.2.3 gives 1002003. A
// part that is empty or not a number counts as 0 but keeps its place, so 1.x.3 is 1000003. Five
// parts reach 1000000000000, whose low 32 bits read as -727379968.
TEST_F(UtilityTest, ConvertVersionAtoI) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {
      {"1.2.3", 1002003}, {"2.10", 2010},    {"1.x.3", 1000003}, {"", 0},    {"7", 7},      {"1..3", 1000003},
      {" 1.2", 1002},     {"1.2.", 1002000}, {"-1.0", -1000},    {"abc", 0}, {"2.0", 2000},
  };
  for (const Case& c : cases) EXPECT_EQ(Utility::ConvertVersionAtoI(c.text), c.value) << c.text;
  // Many parts wrap like 32-bit arithmetic instead of misbehaving.
  EXPECT_EQ(Utility::ConvertVersionAtoI("1.0.0.0.0"), static_cast<int32_t>(static_cast<uint32_t>(1000000000000ULL)));
}

// The expected values fit adding 0.5 and cutting toward zero: -1.7 becomes -1.2 and then -1, where
// rounding to nearest would give -2. Values beyond the int range stop at its ends, and NaN gives
// 0.
TEST_F(UtilityTest, RoundToIntAndBitFlags) {
  struct Case {
    float v;
    int32_t r;
  } cases[] = {{-1.7f, -1}, {1.5f, 2},         {2.4f, 2},          {-0.5f, 0},
               {-2.6f, -2}, {3e9f, INT32_MAX}, {-3e9f, INT32_MIN}, {NAN, 0}};
  for (const Case& c : cases) EXPECT_EQ(Utility::RoundToInt(c.v), c.r) << c.v;
  EXPECT_EQ(Utility::SetBitFlag(0b0001, 0b0110, true), 0b0111);
  EXPECT_EQ(Utility::SetBitFlag(0b0111, 0b0110, false), 0b0001);
}

TEST_F(UtilityTest, RateChecks) {
  eng::Random::InitState(3);
  for (int i = 0; i < 200; ++i) {
    // The argument type picks the scale: an int is a percentage, a float a fraction, so 100 and
    // 1.0f both mean certain.
    EXPECT_TRUE(Utility::RandomRateCheck(100));
    EXPECT_TRUE(Utility::RandomRateCheck(1.0f));
    EXPECT_FALSE(Utility::RandomRateCheck(0.0f));
  }
  const eng::Random::State before = eng::Random::state();
  EXPECT_FALSE(Utility::RandomRateCheck(0));
  EXPECT_EQ(eng::Random::state(), before);  // a zero rate draws nothing

  Battle::BattleRandom::Initialize(5, 0, false);
  for (int i = 0; i < 200; ++i) {
    EXPECT_TRUE(Utility::BattleRandomRateCheck(1.0f));
    EXPECT_FALSE(Utility::BattleRandomRateCheck(0.0f));
  }
}

TEST_F(UtilityTest, LotteryWalk) {
  // The walk adds up the rates, 3, 3, 8, and returns the first position whose sum reaches rnd. So
  // 1 to 3 give 0, 4 to 8 give 2, and 9 and 10 lie past the sum and give -1. A zero rate cannot
  // win.
  const std::vector<int32_t> rates = {3, 0, 5};
  for (int64_t rnd = 1; rnd <= 10; ++rnd) {
    const int32_t expected = rnd <= 3 ? 0 : rnd <= 8 ? 2 : -1;
    EXPECT_EQ(Utility::LotteryByRateArray(rates, 10, rnd), expected) << rnd;
  }
  EXPECT_EQ(Utility::LotteryByRateArray(std::vector<int32_t>{}, 0, 1), -1);
  const std::array<int32_t, 2> big = {INT32_MAX, INT32_MAX};
  // The first sum is one short of rnd, so the walk must form the second, 4294967294, which does
  // not fit in 32 signed bits.
  EXPECT_EQ(Utility::LotteryByRateArray(big, INT32_MAX, int64_t{INT32_MAX} + 1), 1);  // sums do not overflow
}

TEST_F(UtilityTest, LotteryDrawsOnItsGenerator) {
  const std::vector<int32_t> rates = {3, 0, 5};
  eng::Random::InitState(11);
  std::vector<int32_t> counts(3, 0);
  for (int i = 0; i < 400; ++i) {
    // The total equals the sum of the rates, so every draw lands on a position. The assert guards
    // the cast below, where -1 would become a huge index.
    const int32_t index = Utility::LotteryByRateArray(rates, 8);
    ASSERT_GE(index, 0);
    ++counts[static_cast<size_t>(index)];
  }
  EXPECT_EQ(counts[1], 0);
  EXPECT_GT(counts[0], 0);
  EXPECT_GT(counts[2], counts[0]);
  // A zero total draws rnd 1: the first position with a rate, or none.
  EXPECT_EQ(Utility::LotteryByRateArray(std::vector<int32_t>{0, 2}, 0), 1);
  EXPECT_EQ(Utility::LotteryByRateArray(std::vector<int32_t>{0, 0}, 0), -1);
  // The battle form follows the battle generator draw for draw.
  Battle::BattleRandom::Initialize(12345, 0, false);
  std::vector<int32_t> battle;
  for (int i = 0; i < 6; ++i) battle.push_back(Utility::LotteryByRateArrayForBattle(std::vector<int32_t>{50, 50}, 100));
  // A draw of 56 lies beyond the first 50 and picks 1, while 12 and 8 pick 0.
  EXPECT_EQ(battle, (std::vector<int32_t>{1, 1, 1, 0, 0, 0}));  // draws 56 56 56 12 8 12
}

TEST_F(UtilityTest, RandomIndicesAreDistinctAndRepeatable) {
  eng::Random::InitState(21);
  // The arguments are the first value, the pool size and how many to take. The same seed gives the
  // same picks in the same order.
  const std::vector<int32_t> a = Utility::MakeRandomIndices(0, 6, 4);
  eng::Random::InitState(21);
  EXPECT_EQ(Utility::MakeRandomIndices(0, 6, 4), a);
  ASSERT_EQ(a.size(), 4u);
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_GE(a[i], 0);
    EXPECT_LT(a[i], 6);
    for (size_t k = 0; k < i; ++k) EXPECT_NE(a[i], a[k]);
  }
  EXPECT_EQ(Utility::MakeRandomIndices(10, 3, 5).size(), 3u);  // the pool runs out
  std::vector<int32_t> all = Utility::MakeRandomIndices(10, 3, 3);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<int32_t>{10, 11, 12}));
}

TEST_F(UtilityTest, SafeGetArrayElem) {
  const std::vector<std::string> list = {"a", "b", "c"};
  EXPECT_EQ(Utility::SafeGetArrayElem(list, -1), "a");
  EXPECT_EQ(Utility::SafeGetArrayElem(list, 1), "b");
  EXPECT_EQ(Utility::SafeGetArrayElem(list, 3), "c");
  EXPECT_EQ(Utility::SafeGetArrayElem(list, INT32_MAX), "c");
  // Capture begins after the clamped lookups, so the single error belongs to the empty list, which
  // returns a default value.
  eng::LogCapture capture;
  EXPECT_EQ(Utility::SafeGetArrayElem(std::vector<int>{}, 0), 0);
  EXPECT_EQ(capture.Count(eng::LogLevel::Error), 1);
}

}  // namespace
