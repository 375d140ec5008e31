#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/ProcessStatic.h"
#include "engine/random/Random.h"

namespace {

class RandomTest : public ::testing::Test {
 protected:
  void TearDown() override { eng::ResetProcessStatics(); }
};

TEST_F(RandomTest, SeedGivesPinnedSequences) {
  eng::Random::InitState(0);
  EXPECT_EQ(eng::Random::state(), (eng::Random::State{0, 1, 1812433254u, 1900727103u}));
  std::vector<int32_t> ranges;
  for (int i = 0; i < 6; ++i) ranges.push_back(eng::Random::Range(0, 100));
  EXPECT_EQ(ranges, (std::vector<int32_t>{44, 44, 13, 2, 12, 2}));

  eng::Random::InitState(42);
  EXPECT_FLOAT_EQ(eng::Random::value(), 0.9492204785346985f);
  EXPECT_FLOAT_EQ(eng::Random::value(), 0.6805034279823303f);

  eng::Random::InitState(-7);
  EXPECT_EQ(eng::Random::Range(INT32_MIN, INT32_MAX), 106376943);
  EXPECT_EQ(eng::Random::Range(INT32_MIN, INT32_MAX), 1413466825);
  EXPECT_EQ(eng::Random::Range(INT32_MIN, INT32_MAX), -1775368387);
}

TEST_F(RandomTest, SavedStateReplaysTheSameDraws) {
  eng::Random::InitState(99);
  eng::Random::value();
  const eng::Random::State saved = eng::Random::state();
  const int32_t a = eng::Random::Range(0, 1000);
  const float b = eng::Random::Range(-1.0f, 1.0f);
  eng::Random::state(saved);
  EXPECT_EQ(eng::Random::Range(0, 1000), a);
  EXPECT_EQ(eng::Random::Range(-1.0f, 1.0f), b);
}

TEST_F(RandomTest, EmptyRangesGiveTheirMinimumAndStillDraw) {
  eng::Random::InitState(5);
  const eng::Random::State before = eng::Random::state();
  EXPECT_EQ(eng::Random::Range(7, 7), 7);
  EXPECT_EQ(eng::Random::Range(7, 3), 7);
  EXPECT_NE(eng::Random::state(), before);
  for (int i = 0; i < 1000; ++i) {
    const float f = eng::Random::Range(0.25f, 0.5f);
    ASSERT_GE(f, 0.25f);
    ASSERT_LE(f, 0.5f);
    const int32_t n = eng::Random::Range(-3, 3);
    ASSERT_GE(n, -3);
    ASSERT_LT(n, 3);
  }
}

// Scripted steps stand in for the generator's without moving its state; then it goes on as before.
TEST_F(RandomTest, ScriptedStepsComeFirstAndLeaveTheStateAlone) {
  eng::Random::InitState(5);
  const eng::Random::State before = eng::Random::state();
  eng::Random::Script({0x80000000u, 0u, 0xFFFFFFFFu});
  EXPECT_EQ(eng::Random::Range(0, 10), 5);
  EXPECT_EQ(eng::Random::value(), 0.0f);
  EXPECT_EQ(eng::Random::value(), 1.0f);
  EXPECT_EQ(eng::Random::scriptedLeft(), 0u);
  EXPECT_EQ(eng::Random::state(), before);
  const int32_t next = eng::Random::Range(0, 1000);
  eng::Random::InitState(5);
  EXPECT_EQ(eng::Random::Range(0, 1000), next);
}

}  // namespace
