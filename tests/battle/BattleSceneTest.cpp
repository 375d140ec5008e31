// The battle scene around the battle: its speed button and a start record that cannot be fought.
#include <gtest/gtest.h>

#include "BattleSceneFixture.h"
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
  // The first tap has to show 2 and the second 3, both with the x enabled. The engine's scale is
  // compared with the battle's own, so the test catches a button that changes the label without
  // the speed.
  for (const char* expected : {"2", "3"}) {
    ASSERT_TRUE(eng::test::TapOn("Battle/UIRoot/Canvas/BackSprite/Button_Speed"));
    Step(2);
    EXPECT_TRUE(x->enabled());
    EXPECT_EQ(v->text(), expected);
    EXPECT_EQ(eng::Time::timeScale(), battle().timeScale());
  }
  // A third tap wraps round to normal speed, where the number is hidden again.
  ASSERT_TRUE(eng::test::TapOn("Battle/UIRoot/Canvas/BackSprite/Button_Speed"));
  Step(2);
  EXPECT_FALSE(v->enabled());
  EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST_F(BattleSceneTest, AStartRecordWithoutDragonsGoesBackWithAnError) {
  Battle::BattleCtrl::startParam().Clear();
  Battle::BattleCtrl::startParam()._sceneCaller = Battle::BattleSceneCaller::BattlePrepare;
  // The log may already hold errors, so the count before the scene change is the base, and exactly
  // one more is expected.
  const int errors = log().Count(eng::LogLevel::Error);
  SceneSystem::instance()->ChangeScene(SceneName::Battle);
  ASSERT_TRUE(StepUntil([] { return SceneSystem::GetCurrentSceneName() == SceneName::BattlePrepare; }));
  EXPECT_EQ(log().Count(eng::LogLevel::Error), errors + 1);
}

}  // namespace
