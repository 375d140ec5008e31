#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "foundation/BattleRandom.h"

namespace {

using Battle::BattleRandom;

class BattleRandomTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::SetConsole(false); }
  void TearDown() override { eng::ResetProcessStatics(); }
};

// Known draws, worked out apart from this code from the generator's arithmetic (xorshift128 seeded with the
// seed widened to 64 bits, values rounded to single precision): a Range, a value and a float Range each.
TEST_F(BattleRandomTest, DrawsFollowTheSeededGenerator) {
  const struct {
    int32_t seed;
    int32_t range;
    float value;
    float rate;
  } cases[] = {
      {1, 56, 0.567679763f, 1.01353586f},
      {-1, 43, 0.432320505f, 0.986463964f},
      {12345, 56, 0.567676902f, 1.01314449f},
  };
  for (const auto& c : cases) {
    BattleRandom::Initialize(c.seed, 7, false);
    EXPECT_EQ(BattleRandom::Range(0, 100), c.range) << c.seed;
    EXPECT_EQ(BattleRandom::value(), c.value) << c.seed;
    EXPECT_EQ(BattleRandom::Range(0.9f, 1.1f), c.rate) << c.seed;
    EXPECT_EQ(BattleRandom::drawCount(), 3) << c.seed;
  }
  BattleRandom::Initialize(12345, 0, false);
  std::vector<int32_t> draws;
  for (int i = 0; i < 6; ++i) draws.push_back(BattleRandom::Range(0, 100));
  EXPECT_EQ(draws, (std::vector<int32_t>{56, 56, 56, 12, 8, 12}));
}

TEST_F(BattleRandomTest, LogLinesNameTheCallerAndState) {
  eng::LogCapture capture;
  BattleRandom::Initialize(0, 3, true);
  BattleRandom::Range(0, 10);
  BattleRandom::value();
  ASSERT_EQ(capture.entries().size(), 2u);
  const std::string first = "## BattleRandom0.Range(0, 10) = 5 ... (0, 0, 521288629, 2438161521)\n--- ";
  EXPECT_EQ(capture.entries()[0].message.rfind(first, 0), 0u);
  EXPECT_NE(capture.entries()[0].message.find("BattleRandomTest.cpp:"), std::string::npos);
  EXPECT_EQ(capture.entries()[1].message.rfind("## BattleRandom0.value = ", 0), 0u);
  BattleRandom::Initialize(0, 3, false);
  BattleRandom::value();
  EXPECT_EQ(capture.entries().size(), 2u);
}

TEST_F(BattleRandomTest, AnIndexDrawOfNIsTakenAsTheLastPosition) {
  // This seed's first value is exactly 1, so Range(0, n) gives n itself.
  constexpr int32_t kSeedDrawingOne = 1856804443;
  BattleRandom::Initialize(kSeedDrawingOne, 0, false);
  EXPECT_EQ(BattleRandom::Range(0, 3), 3);
  BattleRandom::Initialize(kSeedDrawingOne, 0, false);
  EXPECT_EQ(BattleRandom::Index(3), 2);
  EXPECT_EQ(BattleRandom::drawCount(), 1);
  EXPECT_EQ(BattleRandom::Index(0), -1);
  EXPECT_EQ(BattleRandom::drawCount(), 1);
}

}  // namespace
