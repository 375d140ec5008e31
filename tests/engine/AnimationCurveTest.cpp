/*
 * Pins the animation curve and the easing functions to values worked out by hand. Curves are built
 * from keys or read from JSON, then evaluated inside and outside their range.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Ease.h"
#include "engine/math/AnimationCurve.h"

namespace {

TEST(AnimationCurveTest, HermiteBetweenKeysClampedOutside) {
  // Linear tangents make the Hermite segment a straight line.
  auto line = eng::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
  // The slope is 4 / 2 = 2, so 0.5 gives 1.
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 4.0f);
  EXPECT_FLOAT_EQ(line.length(), 2.0f);

  // Flat tangents: smoothstep, half way at the middle.
  eng::AnimationCurve smooth({{0, 0, 0, 0}, {1, 1, 0, 0}});
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
  // Smoothstep is 3t² - 2t³: 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);

  eng::AnimationCurve none;
  EXPECT_FLOAT_EQ(none.Evaluate(1.0f), 0.0f);
  EXPECT_FLOAT_EQ(none.length(), 0.0f);
}

TEST(AnimationCurveTest, ReadsJsonAndRefusesBadForms) {
  // A key is time and value, optionally followed by its in and out tangents. These two are given
  // in reverse order of time.
  auto curve = eng::AnimationCurve::FromJson(nlohmann::json::parse(R"({"keys": [[1, 1], [0, 0, 0, 2]]})"));
  ASSERT_TRUE(curve);
  ASSERT_EQ(curve->keys().size(), 2u);
  EXPECT_FLOAT_EQ(curve->keys()[0].outTangent, 2.0f);  // sorted by time
  EXPECT_FLOAT_EQ(curve->length(), 1.0f);
  for (const char* bad : {R"([])", R"({"keys": 3})", R"({"keys": [[1]]})", R"({"keys": [[0, "a"]]})"}) {
    EXPECT_FALSE(eng::AnimationCurve::FromJson(nlohmann::json::parse(bad))) << bad;
  }
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // The cast relies on the enumerators running without gaps from 0 to InOutBounce.
  for (int e = 0; e <= static_cast<int>(eng::Ease::InOutBounce); ++e) {
    auto ease = static_cast<eng::Ease>(e);
    EXPECT_NEAR(eng::EaseEvaluate(ease, 0.0f), 0.0f, 1e-5f) << e;
    EXPECT_NEAR(eng::EaseEvaluate(ease, 1.0f), 1.0f, 1e-5f) << e;
  }
  EXPECT_FLOAT_EQ(eng::EaseEvaluate(eng::Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(eng::EaseEvaluate(eng::Ease::InOutQuad, 0.25f), 0.125f);
  // OutExpo is 1 - 2^(-10t), and 2^-5 is 1/32.
  EXPECT_NEAR(eng::EaseEvaluate(eng::Ease::OutExpo, 0.5f), 1.0f - 1.0f / 32.0f, 1e-6f);
  // OutBack overshoots its end before settling.
  EXPECT_GT(eng::EaseEvaluate(eng::Ease::OutBack, 0.8f), 1.0f);
}

}  // namespace
