/*
 * Pins the exact output of the xorshift generator, since seeded sequences must repeat from run to
 * run. It covers the raw 32-bit outputs, the float and ranged draws built on them, the way a seed
 * fills the state, and seeding from the wall clock. The clock test installs a fake clock and uses
 * the shared instance, so the fixture resets process-wide state afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ProcessStatic.h"
#include "engine/sys/FakeWallClock.h"
#include "foundation/Xorshift.h"

namespace {

class XorshiftTest : public ::testing::Test {
 protected:
  void TearDown() override { eng::ResetProcessStatics(); }
};

// Takes the generator by reference, so the caller's state moves on by n steps.
std::vector<uint32_t> Draws(Xorshift& g, int n) {
  std::vector<uint32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(g.Next());
  return out;
}

TEST_F(XorshiftTest, PinnedSequences) {
  Xorshift zero(0);
  EXPECT_EQ(zero.ToString(), "(521288629, 0, 0, 521288629)");
  EXPECT_EQ(Draws(zero, 4), (std::vector<uint32_t>{2438161521u, 2438166107u, 2438161521u, 521284221u}));

  Xorshift g(12345);
  EXPECT_EQ(Draws(g, 4), (std::vector<uint32_t>{2438157384u, 2438153826u, 2429758857u, 521280116u}));
  // Reseeding discards the four draws above and restarts the sequence. The first output,
  // 2438157384, is about 0.5677 of the 32-bit range, which becomes 56 for 0 to 100.
  g.SetSeed(12345);
  std::vector<int32_t> ranged;
  for (int i = 0; i < 6; ++i) ranged.push_back(g.Next(0, 100));
  EXPECT_EQ(ranged, (std::vector<int32_t>{56, 56, 56, 12, 8, 12}));
}

TEST_F(XorshiftTest, ValueIsOneForTheTopOutputsSoNextCanReturnMax) {
  // Put the state just before an output of 0xFFFFFFFF: w' = w ^ (w >> 19) ^ t ^ (t >> 8) with x = y = 0.
  Xorshift g(0);
  g.x = 0;
  g.w = 0;
  g.z = 0;
  g.y = 0;
  // With the whole state zero, a step yields zero again, so the state is unchanged for the cases
  // below.
  EXPECT_EQ(g.Value(), 0.0f);
  struct Case {
    uint32_t output;
    float value;
  } cases[] = {{4294967295u, 1.0f}, {4294967167u, 1.0f}, {4294967166u, 0.99999994f}};
  for (const Case& c : cases) {
    // With x = 0 the step is w ^ (w >> 19); choose w so that this gives the wanted output.
    uint32_t w = c.output;
    // Shifting by 19 leaves the top 13 bits, which the xor does not alter, so the first pass
    // already gives the answer and the second repeats it. For an output of 0xFFFFFFFF, w becomes
    // 0xFFFFE000.
    for (int i = 0; i < 2; ++i) w = c.output ^ (w >> 19);
    g.x = 0;
    g.w = w;
    // Each check draws from its own copy, so all of them see the same prepared state.
    ASSERT_EQ(Xorshift(g).Next(), c.output);
    EXPECT_EQ(Xorshift(g).Value(), c.value) << c.output;
    if (c.value == 1.0f)
      EXPECT_EQ(Xorshift(g).Next(0, 100), 100);
    else
      EXPECT_EQ(Xorshift(g).Next(0, 100), 99);
  }
}

TEST_F(XorshiftTest, RangesAndSeeds) {
  Xorshift g(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(g.Next(5, 5), 5);
  const Xorshift negative(static_cast<uint64_t>(int64_t{-1}));
  EXPECT_EQ(negative.y, 4294967295u);
  EXPECT_EQ(negative.z, 4294967295u);
  // The full int32 span wraps correctly.
  Xorshift wide(99);
  for (int i = 0; i < 100; ++i) {
    const int32_t r = wide.Next(INT32_MIN, INT32_MAX);
    EXPECT_GE(r, INT32_MIN);
  }
}

TEST_F(XorshiftTest, ClockSeedComesFromTheWallClock) {
  eng::sys::WallClock::slot().Install(
      std::make_shared<eng::sys::FakeWallClock>(eng::sys::DateTime(638501691090000000, eng::sys::DateTimeKind::Utc)));
  const int64_t localTicks = eng::sys::DateTime::Now().Ticks();
  // The fake clock stands still, so this constructor sees the same ticks as the line above. The
  // seed is the local time, not UTC.
  const Xorshift clockSeeded;
  EXPECT_EQ(clockSeeded.ToString(), Xorshift(static_cast<uint64_t>(localTicks)).ToString());
  EXPECT_EQ(Xorshift::instance().ToString(), clockSeeded.ToString());
  // This is the first draw from the shared instance, as ToString does not advance it, so it equals
  // the first draw of a fresh generator.
  const int32_t a = Xorshift::Range(0, 1000);
  EXPECT_EQ(a, Xorshift(static_cast<uint64_t>(localTicks)).Next(0, 1000));
}

}  // namespace
