#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/BattleRunner.h"
#include "engine/assets/Resources.h"

namespace {
using Battle::BattleRunner;

class BattleRunnerTest : public BattleFixture {
 protected:
  static BattleRunner::Spec ThreeOnThree(int32_t seed) {
    BattleRunner::Spec spec;
    spec.left.dragons = Dragons("enemy:1,enemy:2,enemy:3");
    spec.right.dragons = Dragons("enemy:2,enemy:3,enemy:4");
    spec.teamBattle = true;
    spec.seed = seed;
    return spec;
  }
};

// Specials, abilities and both breeders' rods take part.
TEST_F(BattleRunnerTest, OneChecksumUnderEveryFramePatternAndEngineSeed) {
  BattleRunner::Spec spec = ThreeOnThree(7);
  const uint32_t withoutRods = BattleRunner::Run(spec).checksum;
  spec.left.rod = 1;
  spec.right.rod = 2;
  const BattleRunner::Result base = BattleRunner::Run(spec);
  EXPECT_NE(base.checksum, withoutRods);
  ASSERT_FALSE(base.error);
  ASSERT_TRUE(base.ended);
  EXPECT_GT(base.combatTicks, 0);
  EXPECT_GT(base.stoppedTicks, 0);  // specials fired
  EXPECT_GE(base.rounds.size(), 3u);

  const char* patterns[] = {"16.67", "33.3", "jitter", "list:5,40,16,1,27"};
  for (const char* p : patterns) {
    spec.frames = Frames(p);
    spec.engineSeed = 99;
    const BattleRunner::Result r = BattleRunner::Run(spec);
    EXPECT_EQ(r.checksum, base.checksum) << p;
    EXPECT_EQ(r.draws, base.draws) << p;
    EXPECT_EQ(r.combatTicks, base.combatTicks) << p;
  }
  spec.frames = {};
  EXPECT_EQ(BattleRunner::Run(spec).checksum, base.checksum);
  spec.seed = 8;
  EXPECT_NE(BattleRunner::Run(spec).checksum, base.checksum);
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
    auto spec = BattleRunner::FromJson(nlohmann::json::parse(c.json));
    ASSERT_TRUE(spec) << spec.error();
    const BattleRunner::Result r = BattleRunner::Run(*spec);
    ASSERT_TRUE(r.error) << c.json;
    EXPECT_EQ(*r.error, c.error);
  }
  EXPECT_FALSE(BattleRunner::FromJson(nlohmann::json::parse("[1]")));
  EXPECT_FALSE(BattleRunner::FromJson(nlohmann::json::parse(R"({"caller": 9})")));
  EXPECT_EQ(BattleRunner::ParseFramePattern("0").error(), "a frame lasts more than 0 and at most 1000 ms");
  EXPECT_EQ(BattleRunner::ParseDragonList("enemy:x").error(), "a dragon is enemy:ID or random:SEED, not \"enemy:x\"");
  for (const char* bad : {"3:special:3", "3:special", "3:pause:1", "-1:yes", "x:retire", "3:jump", ""}) {
    EXPECT_FALSE(BattleRunner::ParseInput(bad)) << bad;
  }
  EXPECT_FALSE(BattleRunner::FromJson(nlohmann::json::parse(R"({"inputs": [3]})")));
  const auto input = BattleRunner::ParseInput("12:special:2");
  ASSERT_TRUE(input) << input.error();
  EXPECT_EQ(input->tick, 12);
  EXPECT_EQ(input->kind, BattleRunner::Input::Kind::Special);
  EXPECT_EQ(input->slot, 2);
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
  EXPECT_EQ(r.nextScene, SceneName::Result);
}
}  // namespace

namespace {
using Battle::BattleRunner;

class HandDerivedTest : public BattleFixture {};

// The first attack of enemy 5 against enemy 6 (HIT 85, POW 85 + 15 of its ability against DEF 83, AVO 82),
// worked out apart
// from the battle's code, from the sample tables, the default tuning and the battle generator's draws in
// the order of the rules: each AI's first decision, the beat-count check (rate 0.5 x 0.15, with an extra
// draw and a lottery of 70:30 for two or three beats on a combo), the heavy check (0.1), the critical
// check (0.03), the damage spread (0.9 to 1.1), then at the hit the avoid check (0.01). The seeds cover
// each branch; the damage is 100 x 0.25 x (3 on a critical) x (0.8 heavy or 0.6) x (0.6 on a combo) x
// the spread, rounded half to even.
TEST_F(HandDerivedTest, TheFirstBeatDrawsInTheOrderOfTheRules) {
  IdleAI();
  const struct {
    int32_t seed;
    int32_t beats;
    int32_t damage;  // 0: the hit is avoided
  } cases[] = {
      {1, 1, 14},          // plain
      {134624, 1, 42},     // critical
      {527858757, 1, 18},  // heavy
      {1053228, 2, 8},     // a combo
      {456385242, 2, 33},  // a heavy critical combo
      {665778975, 1, 0},   // avoided
  };
  for (const auto& c : cases) {
    BattleRunner::Spec spec;
    spec.left.dragons = Dragons("enemy:5");
    spec.right.dragons = Dragons("enemy:6");
    spec.seed = c.seed;
    spec.trace = true;
    const BattleRunner::Result r = BattleRunner::Run(spec);

    // The first beat's line and the damage lines before the left's next beat.
    std::string firstBeat;
    std::vector<std::string> damages;
    for (const std::string& line : r.trace) {
      if (line.find(" L beat ") != std::string::npos) {
        if (!firstBeat.empty()) break;
        firstBeat = line;
      }
      if (!firstBeat.empty() && line.find(" R damage ") != std::string::npos) damages.push_back(line);
    }
    EXPECT_NE(firstBeat.find(" L beat " + std::to_string(c.beats) + " "), std::string::npos) << c.seed << firstBeat;
    if (c.damage == 0) {
      EXPECT_TRUE(damages.empty()) << c.seed << " " << damages.front();
    } else {
      ASSERT_FALSE(damages.empty()) << c.seed;
      EXPECT_NE(damages.front().find(" R damage " + std::to_string(c.damage) + " 1"), std::string::npos)
          << c.seed << " " << damages.front();
    }
  }
}
}  // namespace

namespace {
// Ticks from the first beat of the left to the first hit it lands, and the hits of that beat.
std::pair<int, int> FirstBeat(const BattleRunner::Result& r) {
  int beatTick = -1;
  int hitTick = -1;
  int hits = 0;
  for (const std::string& line : r.trace) {
    const int tick = std::stoi(line);
    if (line.find(" L beat ") != std::string::npos) {
      if (beatTick >= 0) break;
      beatTick = tick;
    }
    if (beatTick >= 0 && line.find(" R damage ") != std::string::npos) {
      if (hitTick < 0) hitTick = tick;
      ++hits;
    }
  }
  return {hitTick - beatTick, hits};
}

TEST_F(HandDerivedTest, ABeatWithoutAHitFrameHitsOnceAtTheEndOfItsAnimation) {
  BattleRunner::Spec spec;
  spec.left.dragons = Dragons("enemy:5");  // race 101
  spec.right.dragons = Dragons("enemy:6");
  spec.seed = 3;
  spec.trace = true;
  const auto flagged = FirstBeat(BattleRunner::Run(spec));
  EXPECT_EQ(flagged.second, 1);
  eng::Resources::UnloadAsset(eng::Resources::Load("SPA/Dragon/drg_0101"));

  // Race 101 attacks with longer animations that flag no frame.
  const char* anim =
      R"({"_frameRate": 15, "_wrapMode": 0, "_frames": [{"_holdFrames": 4}, {"_holdFrames": 4}, {"_holdFrames": 4}]})";
  const char* idle = R"({"_frameRate": 15, "_wrapMode": 1, "_frames": [{"_holdFrames": 2}]})";
  eng::AssetStore::instance().Overlay(
      "SPA/Dragon/drg_0101", std::string(R"({"$type": "SpriteAnim.SpriteData", "_anim_Battle_Idle": )") + idle +
                                 R"(, "_anim_Battle_LAttack": )" + anim + R"(, "_anim_Battle_HAttack": )" + anim + "}");
  const auto unflagged = FirstBeat(BattleRunner::Run(spec));
  eng::Resources::UnloadAsset(eng::Resources::Load("SPA/Dragon/drg_0101"));
  eng::AssetStore::instance().RemoveOverlay("SPA/Dragon/drg_0101");
  EXPECT_EQ(unflagged.second, 1);
  EXPECT_GT(unflagged.first, flagged.first);  // the hit waited for the end of the animation
}
}  // namespace

namespace {
// A pause with its yes and a speed change leave the fight as it was; a tap changes it, and the
// scripted battle replays to one checksum under every frame pattern.
TEST_F(HandDerivedTest, AScriptedHumanBattleReplaysToOneChecksum) {
  IdleAI();
  auto spec = BattleRunner::FromJson(nlohmann::json::parse(
      R"({"left": {"dragons": [{"enemy": 5}]}, "right": {"dragons": [{"enemy": 6}]}, "auto": false, "seed": 4,
          "inputs": ["700:special:0", "900:pause", "900:yes", "1200:speed", "1300:speed"]})"));
  ASSERT_TRUE(spec) << spec.error();
  const BattleRunner::Result r = BattleRunner::Run(*spec);
  ASSERT_TRUE(r.ended);
  EXPECT_GT(r.stoppedTicks, 0);
  for (const char* p : {"16.67", "33.3", "jitter", "list:5,40,16,1,27"}) {
    spec->frames = Frames(p);
    EXPECT_EQ(BattleRunner::Run(*spec).checksum, r.checksum) << p;
  }
  spec->frames = {};
  spec->inputs.resize(1);
  EXPECT_EQ(BattleRunner::Run(*spec).checksum, r.checksum);
  spec->inputs.clear();
  EXPECT_NE(BattleRunner::Run(*spec).checksum, r.checksum);
}

TEST_F(HandDerivedTest, APauseHoldsTheTicksUntilItsYes) {
  IdleAI();
  auto spec = BattleRunner::FromJson(nlohmann::json::parse(
      R"({"left": {"dragons": [{"enemy": 5}]}, "right": {"dragons": [{"enemy": 6}]}, "auto": false,
          "inputs": ["50:pause", "50:pause", "50:pause", "50:yes"]})"));
  ASSERT_TRUE(spec) << spec.error();
  const BattleRunner::Result paused = BattleRunner::Run(*spec);
  spec->inputs.clear();
  const BattleRunner::Result free = BattleRunner::Run(*spec);
  EXPECT_EQ(paused.checksum, free.checksum);
  EXPECT_EQ(paused.ticks, free.ticks);
  EXPECT_GE(paused.frames, free.frames + 2);  // the frames of the second press and the third stood still
}

TEST_F(HandDerivedTest, AScriptedSpecialStopsTimeAndReplaysUnderAnyFramePattern) {
  IdleAI();  // the right side's specials would drop the taps made while they run
  BattleRunner::Spec spec;
  spec.left.dragons = Dragons("enemy:5");  // special 213 in slot 0
  spec.right.dragons = Dragons("enemy:6");
  spec.autoBattle = false;
  spec.seed = 21;
  spec.trace = true;
  // Special 213 charges for 9 s: the first tap comes too early and is dropped.
  for (int64_t tick : {150, 900, 2600}) spec.inputs.push_back({tick, BattleRunner::Input::Kind::Special, 0});
  const BattleRunner::Result r = BattleRunner::Run(spec);
  int specials = 0;
  for (const std::string& line : r.trace) specials += line.find(" L special 213 ") != std::string::npos ? 1 : 0;
  EXPECT_EQ(specials, 2);
  EXPECT_GT(r.stoppedTicks, 0);
  spec.frames = Frames("jitter");
  spec.trace = false;
  EXPECT_EQ(BattleRunner::Run(spec).checksum, r.checksum);
}
}  // namespace
