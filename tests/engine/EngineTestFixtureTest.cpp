/*
 * Checks that UTC time comes from the fixture's fake clock and that sixty frames move it by about
 * 1e7 ticks, within one tick per frame.
 */
#include <gtest/gtest.h>

#include "engine/sys/DateTime.h"
#include "engine/test/EngineTest.h"

namespace {
class EngineTestFixtureTest : public eng::test::EngineTest {};

TEST_F(EngineTestFixtureTest, WallClockIsFakeAndMovesWithTheFrames) {
  const auto start = eng::sys::DateTime::UtcNow();
  EXPECT_EQ(start.Ticks(), wallClock().UtcNowTicks());
  Step(60);
  const auto later = eng::sys::DateTime::UtcNow();
  // Each frame's delta is rounded to whole ticks.
  EXPECT_NEAR(static_cast<double>(later.Ticks() - start.Ticks()), 1e7, 60.0);
}
}  // namespace
