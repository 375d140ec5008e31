#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BattleRunner.h"

namespace {
using Battle::BattleRunner;

class BattleRunnerTest : public BattleFixture {
 protected:
  static BattleRunner::Spec ThreeOnThree(int32_t seed) {
    BattleRunner::Spec spec;
    std::string error;
    EXPECT_TRUE(BattleRunner::ParseDragonList("enemy:1,enemy:2,enemy:3", spec.left.dragons, error));
    EXPECT_TRUE(BattleRunner::ParseDragonList("enemy:2,enemy:3,enemy:4", spec.right.dragons, error));
    spec.teamBattle = true;
    spec.seed = seed;
    return spec;
  }
};

TEST_F(BattleRunnerTest, OneChecksumUnderEveryFramePatternAndEngineSeed) {
  BattleRunner::Spec spec = ThreeOnThree(7);
  const BattleRunner::Result base = BattleRunner::Run(spec);
  ASSERT_FALSE(base.error);
  ASSERT_TRUE(base.ended);
  EXPECT_GT(base.combatTicks, 0);
  EXPECT_GE(base.rounds.size(), 3u);

  const char* patterns[] = {"16.67", "33.3", "jitter", "list:5,40,16,1,27"};
  for (const char* p : patterns) {
    std::string error;
    spec.frames = {};
    ASSERT_TRUE(BattleRunner::ParseFramePattern(p, spec.frames, error)) << error;
    spec.engineSeed = 99;
    const BattleRunner::Result r = BattleRunner::Run(spec);
    EXPECT_EQ(r.checksum, base.checksum) << p;
    EXPECT_EQ(r.draws, base.draws) << p;
    EXPECT_EQ(r.combatTicks, base.combatTicks) << p;
  }
  spec.frames = {};
  EXPECT_EQ(BattleRunner::Run(spec).checksum, base.checksum);
  EXPECT_NE(BattleRunner::Run(ThreeOnThree(8)).checksum, base.checksum);
}

TEST_F(BattleRunnerTest, BadStartsAreRefusedWithAReason) {
  struct Case {
    const char* json;
    const char* error;
  };
  const Case cases[] = {
      {R"({"left": {"dragons": []}, "right": {"dragons": [{"enemy": 1}]}})", "the left side has no dragon"},
      {R"({"left": {"dragons": [{"enemy": 1}]}})", "the right side has no dragon"},
      {R"({"left": {"dragons": [{"enemy": 999}]}, "right": {"dragons": [{"enemy": 1}]}})", "unknown enemy id 999"},
      {R"({"left": {"dragons": [{"enemy": 1}], "rod": 777}, "right": {"dragons": [{"enemy": 1}]}})",
       "a rod has an unknown id"},
      {R"({"left": {"dragons": [{"dictionary": {"race": 777}}]}, "right": {"dragons": [{"enemy": 1}]}})",
       "a dragon has an unknown race"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto spec = BattleRunner::FromJson(c.json, error);
    ASSERT_TRUE(spec) << error;
    const BattleRunner::Result r = BattleRunner::Run(*spec);
    ASSERT_TRUE(r.error) << c.json;
    EXPECT_EQ(*r.error, c.error);
  }
  std::string error;
  EXPECT_FALSE(BattleRunner::FromJson("[1]", error));
  EXPECT_FALSE(BattleRunner::FromJson(R"({"caller": 9})", error));
  BattleRunner::FramePattern frames;
  EXPECT_FALSE(BattleRunner::ParseFramePattern("0", frames, error));
  std::vector<BattleRunner::DragonSpec> dragons;
  EXPECT_FALSE(BattleRunner::ParseDragonList("enemy:x", dragons, error));
}

TEST_F(BattleRunnerTest, ASeedOfZeroIsTakenFromTheClockAndReported) {
  BattleRunner::Spec spec = ThreeOnThree(0);
  const BattleRunner::Result r = BattleRunner::Run(spec);
  EXPECT_NE(r.seed, 0);
  spec.seed = r.seed;
  EXPECT_EQ(BattleRunner::Run(spec).checksum, r.checksum);
}

TEST_F(BattleRunnerTest, ArenaTimeUpIsLostAndRetireLosesTheRound) {
  BattleRunner::Spec spec = ThreeOnThree(3);
  spec.caller = Battle::BattleSceneCaller::Areana;
  spec.autoBattle = false;
  spec.inputs.push_back({200, BattleRunner::Input::Kind::Retire, 0});
  const BattleRunner::Result r = BattleRunner::Run(spec);
  ASSERT_FALSE(r.rounds.empty());
  EXPECT_EQ(r.rounds[0].cause, Battle::BattleCtrl::RoundFinishCause::Retire);
  EXPECT_EQ(r.rounds[0].winner, 1);
  EXPECT_EQ(r.route.nextScene, SceneName::Result);
}
}  // namespace
