// The battle scene around the battle: its speed button, a start record that cannot be fought, the stage, the
// round display and the referee.
#include <gtest/gtest.h>

#include <string>

#include "BattleSceneFixture.h"
#include "app/AudioManager.h"
#include "app/EffectManager.h"
#include "engine/core/Time.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/SpriteCtrl.h"

namespace {

using BattleSceneTest = BattleSceneFixture;

TEST_F(BattleSceneTest, TheSpeedButtonCyclesTheTimeScaleAndItsLabel) {
  StartBattle({});
  const eng::Text* x = Find("Battle/UIRoot/Canvas/BackSprite/Button_Speed/Text_x")->GetComponent<eng::Text>();
  const eng::Text* v = Find("Battle/UIRoot/Canvas/BackSprite/Button_Speed/Text_v")->GetComponent<eng::Text>();
  EXPECT_FALSE(x->enabled());
  for (const char* expected : {"2", "3"}) {
    ASSERT_TRUE(eng::test::TapOn("Battle/UIRoot/Canvas/BackSprite/Button_Speed"));
    Step(2);
    EXPECT_TRUE(x->enabled());
    EXPECT_EQ(v->text(), expected);
    EXPECT_EQ(eng::Time::timeScale(), battle().timeScale());
  }
  ASSERT_TRUE(eng::test::TapOn("Battle/UIRoot/Canvas/BackSprite/Button_Speed"));
  Step(2);
  EXPECT_FALSE(v->enabled());
  EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST_F(BattleSceneTest, AStartRecordWithoutDragonsGoesBackWithAnError) {
  Battle::BattleCtrl::startParam().Clear();
  Battle::BattleCtrl::startParam()._sceneCaller = Battle::BattleSceneCaller::BattlePrepare;
  const int errors = log().Count(eng::LogLevel::Error);
  SceneSystem::instance()->ChangeScene(SceneName::Battle);
  ASSERT_TRUE(StepUntil([] { return SceneSystem::GetCurrentSceneName() == SceneName::BattlePrepare; }));
  EXPECT_EQ(log().Count(eng::LogLevel::Error), errors + 1);
}

// The stage follows the start record: a cave's background and no referee, the auto-battle mark.
TEST_F(BattleSceneTest, TheStageShowsTheCaveAndTheAutoBattleMarkAsTheStartRecordSays) {
  for (const bool cave : {false, true}) {
    SCOPED_TRACE(cave);
    StartBattle({.rightRod = cave ? 0 : 2, .cave = cave, .autoBattle = cave});
    EXPECT_EQ(Find("Battle/SpriteRoot/BG1")->activeSelf(), !cave);
    EXPECT_EQ(Find("Battle/SpriteRoot/BG2")->activeSelf(), cave);
    EXPECT_EQ(Find("Battle/SpriteRoot/Chara/Referee")->activeSelf(), !cave);
    EXPECT_EQ(Find("Battle/UIRoot/Canvas/AutoBattleStat")->activeSelf(), cave);
    SceneSystem::instance()->ChangeScene(SceneName::BattlePrepare);
    ASSERT_TRUE(StepUntil([] { return SceneSystem::GetCurrentSceneName() == SceneName::BattlePrepare; }));
  }
}

// What the fight plays reaches the shell through the battle's views; the scene's end stops it.
TEST_F(BattleSceneTest, AHealPlaysItsEffectAndSoundUntilTheSceneEnds) {
  StartBattle({});
  const int sounds = AudioManager::instance()->sePlayCount(MasterEnum::SoundEffect::HPHeal);
  battle().GetDragonCtrl(0).PlayHealEffect();
  EXPECT_TRUE(EffectManager::instance()->IsPlaying(MasterEnum::Effect::HPHeal));
  EXPECT_EQ(AudioManager::instance()->sePlayCount(MasterEnum::SoundEffect::HPHeal), sounds + 1);
  SceneSystem::instance()->ChangeScene(SceneName::BattlePrepare);
  ASSERT_TRUE(StepUntil([] { return SceneSystem::GetCurrentSceneName() == SceneName::BattlePrepare; }));
  EXPECT_FALSE(EffectManager::instance()->IsPlaying(MasterEnum::Effect::HPHeal));
}

// The round display: the round and the clock in a normal battle, both teams' icons around the clock in
// a team battle, the cursor on the dragon fighting and the gray cover on the defeated.
TEST_F(BattleSceneTest, TheRoundDisplayFollowsTheRoundsTheClockAndTheDefeated) {
  const auto text = [this](const char* path) {
    return Find(std::string("Battle/UIRoot/Canvas/") + path)->GetComponent<eng::Text>()->text();
  };
  const auto on = [this](const std::string& path) {
    return Find("Battle/UIRoot/Canvas/RoundInfo_Team/" + path)->GetComponent<eng::Image>()->enabled();
  };
  const auto defeatRight = [this] {
    battle().GetDragonCtrl(1).status().HP(0.f);
    ASSERT_TRUE(StepUntil([this] { return battle().inCombat() && battle().rightTeam().current == 1; }, 3000));
  };

  StartBattle({.right = {2, 3, 4}});
  EXPECT_TRUE(Find("Battle/UIRoot/Canvas/RoundInfo_Normal")->activeSelf());
  EXPECT_FALSE(Find("Battle/UIRoot/Canvas/RoundInfo_Team")->activeSelf());
  EXPECT_EQ(text("RoundInfo_Normal/Text"), "Round 1/3");
  // One budget for the three rounds, shown in whole seconds.
  EXPECT_GT(battle().roundTime().time(), 179.f);
  EXPECT_EQ(text("RoundInfo_Normal/Time/Text"), "179");
  battle().ForceSetRoundTime(12.5f);
  Step(2);
  EXPECT_EQ(text("RoundInfo_Normal/Time/Text"), "12");
  defeatRight();
  EXPECT_EQ(text("RoundInfo_Normal/Text"), "Round 2/3");
  SceneSystem::instance()->ChangeScene(SceneName::BattlePrepare);
  ASSERT_TRUE(StepUntil([] { return SceneSystem::GetCurrentSceneName() == SceneName::BattlePrepare; }));

  StartBattle({.left = {1, 5, 6}, .right = {2, 3}, .team = true});
  EXPECT_FALSE(Find("Battle/UIRoot/Canvas/RoundInfo_Normal")->activeSelf());
  EXPECT_TRUE(Find("Battle/UIRoot/Canvas/RoundInfo_Team")->activeSelf());
  EXPECT_EQ(text("RoundInfo_Team/Time/Text"), "59");
  // The left counts from its first icon, the right from its last.
  for (int slot = 0; slot < 5; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(on("Left/Icon" + std::to_string(slot)), slot < 3);
    EXPECT_EQ(on("Right/Icon" + std::to_string(slot)), slot >= 3);
    EXPECT_EQ(on("Left/Icon" + std::to_string(slot) + "/cursor"), slot == 0);
    EXPECT_EQ(on("Right/Icon" + std::to_string(slot) + "/cursor"), slot == 4);
    EXPECT_FALSE(on("Right/Icon" + std::to_string(slot) + "/gray"));
  }
  defeatRight();
  EXPECT_TRUE(on("Right/Icon4/gray"));
  EXPECT_FALSE(on("Right/Icon4/cursor"));
  EXPECT_TRUE(on("Right/Icon3/cursor"));
  EXPECT_FALSE(on("Left/Icon0/gray"));
  // Each round of a team battle has its own minute.
  EXPECT_GT(battle().roundTime().time(), 59.f);
}

// The referee gestures at the round's start, then idles, and points out the round's winner.
TEST_F(BattleSceneTest, TheRefereeGesturesAtTheStartAndPointsOutTheWinner) {
  using Anim = SpriteAnim::AnimationName;
  StartBattle({.right = {2, 3}});
  const SpriteCtrl* referee = Find("Battle/SpriteRoot/Chara/Referee/PosRoot/Sprite")->GetComponent<SpriteCtrl>();
  ASSERT_NE(referee->data(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return referee->GetPlayedAnimationName() == Anim::Battle_Idle; }, 600));
  battle().GetDragonCtrl(1).status().HP(0.f);
  EXPECT_TRUE(StepUntil([&] { return referee->GetPlayedAnimationName() == Anim::Battle_HAttack; }, 3000));
  // The death light's end of the fallen dragon.
  EXPECT_TRUE(StepUntil([&] { return referee->GetPlayedAnimationName() == Anim::Battle_SpecialBuff; }, 3000));
}

}  // namespace
