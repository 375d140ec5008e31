// The breeders on the battle scene: the sprite, rod, balloon and thrown rod of each side, the rod
// burst's button and icon, and the dimmed screen with the special window while a burst starts up.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/SpriteManager.h"
#include "battle/BattleCtrl.h"
#include "battle/BattleFixture.h"
#include "battle/BreederCtrl.h"
#include "battle/RodBurst.h"
#include "battle/view/BattleViewCtrl.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "masterdata/Rod.h"
#include "ui/SpriteCtrl.h"

namespace {
using Battle::BattleCtrl;
using Battle::BreederCtrl;
using Battle::Side;

// The battle comes from the base fixture and root is the scene's Battle transform, so Start has to
// run before a test touches views. AddView gets a raw pointer, and the unique_ptr here keeps the
// views alive while the battle updates them.
class BreederViewsTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    IdleAI();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a root
    // from a scene that did not load.
    ASSERT_TRUE(eng::SceneManager::LoadScene("Battle").IsValid());
    Step();
    root = eng::FindNodeByPath("Battle")->transform();
    eng::GameObject::Create("System")->AddComponent<SpriteManager>();
  }
  // A duel with the rods given (0: no breeder) up to its fight, then shown through the views.
  void Start(int leftRod, int rightRod, float rodBurst = 0.f) {
    StartBreederDuel(leftRod, rightRod, "breeder_boy", "breeder_girl");
    // The burst is given before the views are constructed, so they are built over a breeder that
    // already has it. A rodBurst above 0 needs a leftRod other than 0, because left() dereferences
    // the breeder.
    if (rodBurst > 0.f) left().InitializeRodBurst(rodBurst);
    views = std::make_unique<Battle::BattleViewCtrl>(root);
    // At this point the log covers the views' construction, so a layout complaint raised there
    // fails whichever test called Start and prints its message.
    for (const auto& e : log().entries()) EXPECT_NE(e.channel, Layout::Channel) << e.message;
    battle->AddView(views.get());
    // One frame brings the battle's state into the views before a test reads them.
    Frames(1);
  }
  // Battle frames with the game clock's animations alongside.
  void Frames(int n) {
    // Each pass advances the battle by 1/60 s and then steps the engine, so Frames(60) is about
    // one second of battle time.
    for (int i = 0; i < n; ++i) {
      battle->FrameUpdate(1.f / 60.f);
      Step();
    }
  }
  BreederCtrl& left() { return *battle->GetBreederCtrl(0); }
  eng::Transform* Node(const std::string& path) { return root->Find(path); }
  // The chain has no null check: the path must name an existing node under root.
  eng::SpriteRenderer* Renderer(const std::string& path) {
    return Node(path)->gameObject()->GetComponent<eng::SpriteRenderer>();
  }

  eng::Transform* root = nullptr;
  std::unique_ptr<Battle::BattleViewCtrl> views;
};

TEST_F(BreederViewsTest, TheBreederStandsInItsPoseWithItsRodAndARightSideWithoutOneIsHidden) {
  Start(1, 0);
  EXPECT_TRUE(Node("SpriteRoot/Chara/Player")->gameObject()->activeSelf());
  EXPECT_FALSE(Node("SpriteRoot/Chara/Enemy")->gameObject()->activeSelf());
  const SpriteCtrl* sprite = views->views(Side::Left).breeder->spriteCtrl();
  ASSERT_NE(sprite->data(), nullptr);
  EXPECT_EQ(sprite->GetPlayedAnimationName(), left().spriteAnim().animationName());
  EXPECT_NE(Renderer("SpriteRoot/Chara/Player/Sprite")->sprite(), nullptr);
  // The rod sits on the hand's locator of the pose's frame.
  SpriteAnim::SpriteData::Locator hand;
  // Asserted rather than expected, because hand is only meaningful for the position check below if
  // the locator was found.
  ASSERT_TRUE(sprite->GetCurrentFrameLocator(SpriteAnim::SpriteData::LocatorID::RodAttach, hand));
  const eng::SpriteRenderer* rod = Renderer("SpriteRoot/Chara/Player/Rod");
  EXPECT_TRUE(rod->enabled());
  ASSERT_NE(rod->sprite(), nullptr);
  EXPECT_EQ(rod->sprite()->name(), left().mstRod()->spriteName());
  // The locator's offset is in sprite pixels, and the sprite's units per pixel turn it into the
  // rod node's local position.
  EXPECT_FLOAT_EQ(Node("SpriteRoot/Chara/Player/Rod")->localPosition().y,
                  hand._offset.y * sprite->currentUnitPerPixel());
  EXPECT_EQ(views->DescribeBreeder(Side::Right), "none");
  // The whole text is compared, so its wording and its double space are part of what the test
  // fixes.
  EXPECT_EQ(views->DescribeBreeder(Side::Left), "rod skill filling  balloon bal_0201_01");  // the round's start
}

TEST_F(BreederViewsTest, ABalloonShakesInWholeUnitsForItsTimeThenHides) {
  Start(1, 2);
  eng::Transform* balloon = Node("SpriteRoot/Chara/Enemy/Balloon");
  // Takes down a balloon that may still be up from the round's start, so that base is the resting
  // position and not one in the middle of a shake.
  battle->GetBreederCtrl(1)->SetBalloon(BreederCtrl::BalloonType::None);
  Frames(1);
  EXPECT_FALSE(Renderer("SpriteRoot/Chara/Enemy/Balloon")->enabled());
  const eng::Vector3 base = balloon->localPosition();
  battle->GetBreederCtrl(1)->SetBalloon(BreederCtrl::BalloonType::Cheer);
  Frames(1);
  const eng::SpriteRenderer* r = Renderer("SpriteRoot/Chara/Enemy/Balloon");
  EXPECT_TRUE(r->enabled());
  ASSERT_NE(r->sprite(), nullptr);
  EXPECT_EQ(r->sprite()->name(), "bal_0101_01");
  bool moved = false;
  // Offsets are measured from base on every frame: an x of 3 passes, while 2.5 or 6 fails.
  // Movement is gathered over the whole second because a single frame may happen to sit at zero.
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    const eng::Vector3 d = balloon->localPosition() - base;
    EXPECT_LE(std::fabs(d.x), 5.f);
    EXPECT_EQ(d.x, std::round(d.x));
    moved = moved || d.x != 0.f || d.y != 0.f;
  }
  EXPECT_TRUE(moved);
  // The balloon is still described 61 frames after it was set.
  EXPECT_NE(views->DescribeBreeder(Side::Right).find("balloon bal_0101_01"), std::string::npos);
  // Now 131 frames have passed, about 2.2 s, so the balloon's time must end between frame 61 and
  // frame 131. Its node must also be back exactly at base, with no shake offset left over.
  Frames(70);
  EXPECT_FALSE(r->enabled());
  EXPECT_EQ(balloon->localPosition(), base);
}

TEST_F(BreederViewsTest, TheThrownRodLeavesTheHandAlongItsPath) {
  Start(1, 2);
  // Read before the drop, while the rod is still in the hand, since the thrown position is checked
  // as an offset from here.
  const eng::Vector3 start = Node("SpriteRoot/Chara/Enemy/Rod")->localPosition();
  battle->GetBreederCtrl(1)->DropRod();
  // Ten frames are a sixth of a second, early enough for the rod to be above its starting height.
  Frames(10);
  // No frame runs between reading the path and reading the node, so both show the same moment.
  const Battle::ThrownRod& thrown = battle->GetBreederCtrl(1)->thrownRod();
  const eng::Vector3 at = Node("SpriteRoot/Chara/Enemy/Rod")->localPosition();
  EXPECT_GT(thrown.position().y, 0.f);
  EXPECT_FLOAT_EQ(at.x, start.x + thrown.position().x);
  EXPECT_FLOAT_EQ(at.y, start.y + thrown.position().y);
  EXPECT_TRUE(Renderer("SpriteRoot/Chara/Enemy/Rod")->enabled());
  EXPECT_NE(views->DescribeBreeder(Side::Right).find("rod thrown"), std::string::npos);
}

TEST_F(BreederViewsTest, ARodBurstDimsTheScreenShowsItsTitleThenItsIconBlinksAndFades) {
  Start(8, 0, 3.f);
  eng::GameObject* button = Node("UIRoot/RodBurstCanvas/Player/Button")->gameObject();
  EXPECT_TRUE(Node("UIRoot/RodBurstCanvas/Player")->gameObject()->activeSelf());
  EXPECT_TRUE(button->activeSelf());
  EXPECT_NE(views->DescribeBreeder(Side::Left).find("rod burst ready"), std::string::npos);
  battle->OnClickRodBurstButton();
  // The loops below wait on the burst's progress, so the test stops here if the click started
  // nothing.
  ASSERT_TRUE(left().IsRodBurstProcessing());
  const eng::SpriteRenderer* dim = Renderer("SpriteRoot/Effect/FullScreenImage");
  eng::GameObject* window = Node("UIRoot/Canvas/SpecialWindow")->gameObject();
  eng::Text* title = Node("UIRoot/RodBurstCanvas/Player/Text")->gameObject()->GetComponent<eng::Text>();
  while (!title->enabled()) Frames(1);
  // The loop above ends on the first frame with the title enabled. By then the button is gone and
  // the dimming has reached one half, while the title's group is still short of full alpha.
  EXPECT_FALSE(button->activeSelf());
  EXPECT_NEAR(dim->color().a, 0.5f, 0.01f);
  EXPECT_TRUE(window->activeSelf());
  EXPECT_EQ(views->specialWindow().Describe(), LTX::Garden_Equip_RodBurst());
  EXPECT_LT(title->gameObject()->GetComponent<eng::CanvasGroup>()->alpha, 1.f);
  while (left().IsRodBurstProcessing()) Frames(1);
  // A third of a second lets the dimming fade out completely after the start-up has ended.
  Frames(20);
  EXPECT_FLOAT_EQ(dim->color().a, 0.f);
  EXPECT_FALSE(window->activeSelf());
  EXPECT_FALSE(title->enabled());
  // Three seconds are within the blinking end.
  eng::Image* icon = Node("UIRoot/RodBurstCanvas/Player/Icon")->gameObject()->GetComponent<eng::Image>();
  EXPECT_TRUE(icon->gameObject()->activeSelf());
  EXPECT_TRUE(views->views(Side::Left).rodBurstUI->blinking());
  EXPECT_NE(views->DescribeBreeder(Side::Left).find("blinking"), std::string::npos);
  while (left().rodBurstEnabled()) Frames(1);
  // The icon gets two thirds of a second to fade once the burst is over. The check is on its
  // alpha, not on whether its object is active.
  Frames(40);
  EXPECT_FLOAT_EQ(icon->color().a, 0.f);
  EXPECT_FALSE(views->views(Side::Left).rodBurstUI->blinking());
  EXPECT_NE(views->DescribeBreeder(Side::Left).find("rod burst over"), std::string::npos);
}

TEST_F(BreederViewsTest, ARodSkillShowsTheRodsNameInTheSpecialWindow) {
  Start(1, 0);
  // The amount has to be enough to set the skill off within the two seconds the loop below allows.
  left().AddGauge(1000);
  // The loop is bounded, so a skill that never starts fails the next expectation instead of
  // hanging the test.
  for (int i = 0; i < 120 && views->specialWindow().Describe().empty(); ++i) Frames(1);
  // The cast turns the rod's name into a plain string, so that EXPECT_EQ compares like with like.
  EXPECT_EQ(views->specialWindow().Describe(), static_cast<const std::string&>(left().mstRod()->name()));
  EXPECT_NE(views->DescribeBreeder(Side::Left).find("performing"), std::string::npos);
  while (left().skillStatus() != Battle::BreederSkillStatus::None) Frames(1);
  // No extra frame is run: the window must be empty by the end of the frame in which the skill's
  // status returns to None.
  EXPECT_TRUE(views->specialWindow().Describe().empty());
}

}  // namespace
