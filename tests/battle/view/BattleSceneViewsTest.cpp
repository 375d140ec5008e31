// The battle scene's views over a battle entered through the scene system: the special buttons'
// faces, uses and presses, and the panels the text front end reads.
#include <gtest/gtest.h>

#include "BattleSceneFixture.h"
#include "app/AudioManager.h"
#include "battle/view/BattleViewCtrl.h"
#include "engine/assets/Sprite.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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

}  // namespace
