/*
 * Feeds SoundMixer::Mix a ramp clip at 10 samples a second and compares the output with values
 * worked out by hand. Since a sample's value tells its position, the expected numbers show which
 * positions were read, in what order and at what volume.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frontend/window/SoundMixer.h"

namespace {

// A clip whose sample i is i / 100: the mix shows which positions were read.
std::vector<float> Ramp(int count) {
  std::vector<float> samples;
  for (int i = 0; i < count; ++i) samples.push_back(static_cast<float>(i) / 100.f);
  return samples;
}

TEST(SoundMixerTest, AStretchEndsAtTheModelTimeAndReachesBackByItsLengthTimesThePitch) {
  const std::vector<float> clip = Ramp(20);  // 2 s at 10 samples a second
  struct Case {
    const char* what;
    float end, pitch, volume;
    bool loop;
    std::vector<float> expected;
  };
  // An end of 1.0 s is position 10, so four outputs read 6 to 9; at twice the pitch they start at
  // 10 - 4 * 2 = 2 and step by 2. An end of 1.05 s starts at 6.5, halfway between two samples. An
  // end of 0.2 s starts at -2: silence, or 18 and 19 when looping.
  const Case cases[] = {
      {"plain", 1.0f, 1.f, 1.f, false, {0.06f, 0.07f, 0.08f, 0.09f}},
      {"half volume", 1.0f, 1.f, 0.5f, false, {0.03f, 0.035f, 0.04f, 0.045f}},
      {"twice the pitch", 1.0f, 2.f, 1.f, false, {0.02f, 0.04f, 0.06f, 0.08f}},
      {"between samples", 1.05f, 1.f, 1.f, false, {0.065f, 0.075f, 0.085f, 0.095f}},
      {"just started: silence before the clip", 0.2f, 1.f, 1.f, false, {0.f, 0.f, 0.f, 0.01f}},
      {"a loop reaches back over its end", 0.2f, 1.f, 1.f, true, {0.18f, 0.19f, 0.f, 0.01f}},
      {"past the end of a clip that does not loop", 2.2f, 1.f, 1.f, false, {0.18f, 0.19f, 0.f, 0.f}},
  };
  for (const Case& c : cases) {
    std::vector<float> out(4, 0.f);
    SoundMixer::Mix({{&clip, c.end, c.pitch, c.volume, c.loop}}, 10, out);
    for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], c.expected[i], 1e-5f) << c.what << " #" << i;
  }
}

TEST(SoundMixerTest, VoicesAddUpAndSilentOnesAddNothing) {
  const std::vector<float> clip = Ramp(20);
  const std::vector<float> none;
  std::vector<float> out(2, 0.f);
  SoundMixer::Mix({{&clip, 1.0f, 1.f, 1.f, false},
                   {&clip, 0.5f, 1.f, 1.f, false},
                   {&clip, 1.0f, 1.f, 0.f, false},
                   {&none, 1.0f, 1.f, 1.f, false},
                   {nullptr, 1.0f, 1.f, 1.f, false}},
                  10, out);
  // The first voice reads positions 8 and 9, the second 3 and 4; zero volume, an empty clip and a
  // null clip add nothing.
  EXPECT_NEAR(out[0], 0.08f + 0.03f, 1e-5f);
  EXPECT_NEAR(out[1], 0.09f + 0.04f, 1e-5f);
}

}  // namespace
