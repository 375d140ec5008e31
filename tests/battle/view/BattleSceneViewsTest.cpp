// The battle scene's views over a battle entered through the scene system: the special buttons'
// faces, uses and presses, the panels the text front end reads, a special's screen, the death light and the sleep mark.
#include <gtest/gtest.h>

#include "BattleSceneFixture.h"
#include "app/AppCamera.h"
#include "app/AudioManager.h"
#include "app/EffectManager.h"
#include "battle/view/BattleViewCtrl.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/Special.h"
#include "ui/UIButton.h"

namespace {

class BattleSceneViewsTest : public BattleSceneFixture {};

TEST_F(BattleSceneViewsTest, SpecialButtonsShowTheirFacesAndUsesAndHandAPressToThePlayer) {
  StartBattle({.left = {3}});  // one special of three uses in the first slot
  Battle::BattleViewCtrl& views = *ctrl->views();
  const auto& filled = views.views(Battle::Side::Left).specialButtons->slot(0);
  const auto& empty = views.views(Battle::Side::Left).specialButtons->slot(1);
  EXPECT_EQ(filled._root->GetComponent<eng::Image>()->sprite()->name(), "btn_skill");
  EXPECT_EQ(empty._root->GetComponent<eng::Image>()->sprite()->name(), "btn_skill_blank");
  EXPECT_EQ(filled._usableNumText->text(), "3/3");
  EXPECT_FALSE(empty._usableNumText->gameObject()->activeSelf());
  EXPECT_GT(filled._fadeImage->transform()->localScale().y, 0.f);
  EXPECT_LT(filled._fadeImage->transform()->localScale().y, 1.f);
  // The enemy's side is the AI's: its buttons take no touches.
  EXPECT_FALSE(views.views(Battle::Side::Right).specialButtons->slot(0)._button->interactable());

  // The press reaches the fighter's specials, which take it with its sound.
  ASSERT_EQ(filled._button->pressSE(), UIButton::SoundType::None);
  const int before = AudioManager::instance()->sePlayCount(MasterEnum::SoundEffect::Decide);
  ASSERT_TRUE(eng::test::TapOn("Battle/UIRoot/Canvas/BackSprite/PlayerSkill/Button_Skill_0"));
  Step(2);
  EXPECT_EQ(AudioManager::instance()->sePlayCount(MasterEnum::SoundEffect::Decide), before + 1);
  EXPECT_NE(views.Describe(Battle::Side::Left).find("HP "), std::string::npos);
}

// A special's screen: its name in the window, the scene dimmed, the camera zoomed in, its sounds; all
// back when it ends.
TEST_F(BattleSceneViewsTest, ASpecialShowsItsNameDimsAndZoomsUntilItEnds) {
  StartBattle({.left = {3}});
  const MasterData::Special* special = battle().GetDragonCtrl(0).specialCtrl().slot(0);
  ASSERT_NE(special, nullptr);
  const eng::Camera* camera = AppCamera::cam();
  const float startSize = camera->orthographicSize;
  const eng::GameObject* window = Find("Battle/UIRoot/Canvas/SpecialWindow");
  const eng::SpriteRenderer* dim =
      Find("Battle/SpriteRoot/Effect/FullScreenImage")->GetComponent<eng::SpriteRenderer>();
  AudioManager& audio = *AudioManager::instance();
  const int performed = audio.sePlayCount(MasterEnum::SoundEffect::SpecialPerform);

  battle().GetDragonCtrl(0).specialCtrl().SetRecastRate(1.f);
  ASSERT_TRUE(eng::test::TapOn("Battle/UIRoot/Canvas/BackSprite/PlayerSkill/Button_Skill_0"));
  ASSERT_TRUE(StepUntil([&] { return window->activeSelf(); }, 600));
  EXPECT_EQ(window->transform()->Find("Text")->gameObject()->GetComponent<eng::Text>()->text(),
            static_cast<const std::string&>(special->name()));
  EXPECT_EQ(audio.sePlayCount(MasterEnum::SoundEffect::SpecialPerform), performed + 1);
  Step(40);
  EXPECT_NEAR(dim->color().a, 0.5f, 0.01f);
  EXPECT_NEAR(camera->orthographicSize, startSize * 300.f / 377.f, 0.5f);

  ASSERT_TRUE(StepUntil([&] { return !window->activeSelf(); }, 1200));
  Step(40);
  EXPECT_NEAR(dim->color().a, 0.f, 0.01f);
  EXPECT_FLOAT_EQ(camera->orthographicSize, startSize);
}

// While a dragon sleeps its mark plays at its head; it goes when the dragon wakes.
TEST_F(BattleSceneViewsTest, ASleepingDragonShowsItsSleepMarkUntilItWakes) {
  StartBattle({});
  Battle::DragonViewCtrl& dragon = *ctrl->views()->views(Battle::Side::Right).dragon;
  Battle::DragonStatus& status = battle().GetDragonCtrl(1).status();
  ASSERT_EQ(dragon.sleepMark(), 0);
  status.AddStatusEffect(MasterEnum::StatusEffectKind::Sleep, 1);
  Step(2);
  ASSERT_NE(dragon.sleepMark(), 0);
  EXPECT_TRUE(EffectManager::instance()->IsPlaying(dragon.sleepMark()));
  status.RemoveStatusEffect(MasterEnum::StatusEffectKind::Sleep);
  Step(2);
  EXPECT_EQ(dragon.sleepMark(), 0);
  EXPECT_FALSE(EffectManager::instance()->IsPlaying(MasterEnum::Effect::SleepMark));
}

// A fallen dragon with another to come glows white and fades in the death light, then its colours come
// back for the next one.
TEST_F(BattleSceneViewsTest, TheDeathLightFadesTheFallenDragonToWhiteAndBack) {
  StartBattle({.right = {2, 3}});
  const eng::SpriteRenderer* sprite =
      Find("Battle/SpriteRoot/Dragon/EnemyDragon/PosRoot/Sprite")->GetComponent<eng::SpriteRenderer>();
  const eng::SpriteRenderer* shadow =
      Find("Battle/SpriteRoot/Dragon/EnemyDragon/Shadow")->GetComponent<eng::SpriteRenderer>();
  battle().GetDragonCtrl(1).status().HP(0.f);
  ASSERT_TRUE(StepUntil([&] { return sprite->color().a < 0.05f; }, 3000));
  EXPECT_GT(sprite->color().r, 4.5f);
  EXPECT_LT(shadow->color().a, 0.05f);
  ASSERT_TRUE(StepUntil([this] { return battle().rightTeam().current == 1; }, 3000));
  EXPECT_EQ(sprite->color(), eng::Color::white());
  EXPECT_EQ(shadow->color().a, 1.f);
}

}  // namespace
