// The battle scene around the battle: its speed button and a start record that cannot be fought.
#include <gtest/gtest.h>

#include "BattleSceneFixture.h"
#include "app/AudioManager.h"
#include "app/EffectManager.h"
#include "engine/core/Time.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Text.h"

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

}  // namespace
