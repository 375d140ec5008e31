// The battle's panels, pop-ups and dragons on the battle scene: what they show for damage, heals, combos,
// effects and abilities, and that a battle shown through them fights exactly as a headless one.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "app/DragonModel.h"
#include "battle/BattleFixture.h"
#include "battle/BattleRunner.h"
#include "battle/view/AbilityUICtrl.h"
#include "battle/view/BattleShellView.h"
#include "battle/view/BattleViewCtrl.h"
#include "battle/view/DamageUICtrl.h"
#include "battle/view/HitCountCtrl.h"
#include "battle/view/RodBlur.h"
#include "battle/view/StatusUICtrl.h"
#include "battle/view/SupportWordCtrl.h"
#include "battle/view/TotalDmgCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/Text.h"
#include "foundation/BattleRandom.h"
#include "foundation/Layout.h"
#include "foundation/SoundEffectPlayer.h"
#include "masterdata/Ability.h"
#include "ui/SpriteCtrl.h"

namespace {
using Battle::BattleViewCtrl;
using Kind = MasterEnum::StatusEffectKind;
using SE = MasterEnum::SoundEffect;

// Checks the battle's views on the loaded Battle scene, without the scene system. The first test
// fights whole battles with and without views and compares the results; the others find one view
// by its path, call it directly and read back scales, colours, positions and texts. Time moves in
// two ways: Ticks advances only the player's status panel, while StepSeconds runs the engine,
// which moves the fades, slides and pulses. SoundLog takes the sound player's place for as long as
// it lives and keeps the played ids in order.
class SoundLog final : public SoundEffectPlayer {
 public:
  SoundLog() { InstallPlayer(); }
  ~SoundLog() { RemovePlayer(); }
  void PlaySE(SE id) override { played.push_back(id); }
  std::vector<SE> played;
};

class BattleViewsTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    ASSERT_TRUE(eng::SceneManager::LoadScene("Battle").IsValid());
    Step();
    root = eng::FindNodeByPath("Battle")->transform();
    // Anything logged on the layout channel while the scene loads fails the test here, before a
    // lookup by path can go wrong.
    for (const auto& e : log().entries()) EXPECT_NE(e.channel, Layout::Channel) << e.message;
  }
  // Gives null when the path is not in the scene. The callers use the result unchecked, so their
  // paths must match the scene's node names exactly.
  template <class T>
  T* At(const std::string& path) {
    eng::Transform* t = root->Find(path);
    return t != nullptr ? t->gameObject()->GetComponent<T>() : nullptr;
  }
  Battle::StatusUICtrl& Panel() { return *At<Battle::StatusUICtrl>("UIRoot/Canvas/Player"); }
  // A bar's fill is its horizontal scale, from 0 for empty to 1 for full.
  float Bar(const char* path) { return root->Find(std::string("UIRoot/Canvas/Player/Guages/") + path)->localScale().x; }
  // Each tick is 0.016 s, so 31 ticks are 0.496 s and 32 are 0.512 s, just either side of the half
  // second a bar takes to move.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Panel().Tick(0.016f);
  }

  eng::Transform* root = nullptr;
};

TEST_F(BattleViewsTest, ABattleShownThroughTheViewsKeepsItsChecksum) {
  // One opponent, then three, then one without a breeder, so that round changes and the missing
  // rod are covered as well.
  for (const char* right : {"enemy:2", "enemy:2,enemy:3,enemy:4", "enemy:5"}) {
    Battle::BattleRunner::Spec spec;
    spec.left.dragons = Dragons("enemy:1,enemy:2,enemy:3");
    spec.right.dragons = Dragons(right);
    spec.teamBattle = true;
    spec.seed = 5;
    spec.left.rod = 1;
    // The last has no right breeder.
    spec.right.rod = std::string(right) == "enemy:5" ? 0 : 2;
    // Fought before any views exist. The second run differs only in spec.views; the seed, the
    // dragons and the rods stay the same.
    const Battle::BattleRunner::Result headless = Battle::BattleRunner::Run(spec);
    BattleViewCtrl views(root);
    for (const auto& e : log().entries()) EXPECT_NE(e.channel, Layout::Channel) << e.message;
    Battle::BattleShellView shell;
    spec.views = {&views, &shell};
    const Battle::BattleRunner::Result shown = Battle::BattleRunner::Run(spec);
    ASSERT_TRUE(headless.ended);
    EXPECT_EQ(shown.checksum, headless.checksum) << right;
    EXPECT_EQ(shown.ticks, headless.ticks);
    // An equal count of draws means that the views took no number from the battle's random stream,
    // which would change the fight.
    EXPECT_EQ(shown.draws, headless.draws);
    // The views did follow the fight.
    EXPECT_FALSE(views.views(Battle::Side::Left).damage->shownText().empty());
    EXPECT_FALSE(views.views(Battle::Side::Right).damage->shownText().empty());
    EXPECT_GT(views.views(Battle::Side::Left).rodRate, 0.f);
    EXPECT_EQ(views.views(Battle::Side::Right).breeder->shown(), spec.right.rod != 0);
    // The last loser lies where it fell (only one with a member to come leaves) and the winner cheers,
    // each in its own race.
    const Battle::BattleRunner::Round& last = shown.rounds.back();
    for (auto [side, pose] : {std::pair{last.looser, SpriteAnim::AnimationName::Battle_Dead},
                              std::pair{last.winner, SpriteAnim::AnimationName::Battle_Win}}) {
      const Battle::DragonViewCtrl& dragon = *views.views(static_cast<Battle::Side>(side)).dragon;
      EXPECT_TRUE(dragon.shown()) << right;
      ASSERT_NE(dragon.model()->spriteCtrl()->data(), nullptr);
      EXPECT_EQ(dragon.model()->spriteCtrl()->GetPlayedAnimationName(), pose) << right;
    }
  }
}

TEST_F(BattleViewsTest, TheRedBarHoldsUntilTheComboEndsAndJumpsOnAHeal) {
  // The arguments are the new value, the old value and the maximum. The front bar shows the loss
  // after one tick, while the red bar stays at the old 1000 of 1000.
  Panel().SetHPGuage(600.f, 1000.f, 1000.f);
  Ticks(1);
  EXPECT_FLOAT_EQ(Bar("HPGuage/front"), 0.6f);
  EXPECT_FLOAT_EQ(Bar("HPGuage/red"), 1.f);
  Panel().OnRunOutHitTimer();
  Ticks(16);  // 0.256 s of 0.5
  EXPECT_GT(Bar("HPGuage/red"), 0.6f);
  EXPECT_LT(Bar("HPGuage/red"), 1.f);
  // Now 32 ticks, 0.512 s, have passed since the combo ended, so the red bar has come down to the
  // front bar.
  Ticks(16);
  EXPECT_FLOAT_EQ(Bar("HPGuage/red"), 0.6f);

  // A heal from 600 to 800 works the other way round: the red bar is at 0.8 after one tick and the
  // front bar climbs to it over the half second.
  Panel().SetHPGuage(800.f, 600.f, 1000.f);
  Ticks(1);
  EXPECT_FLOAT_EQ(Bar("HPGuage/red"), 0.8f);
  EXPECT_LT(Bar("HPGuage/front"), 0.7f);
  Ticks(31);
  EXPECT_FLOAT_EQ(Bar("HPGuage/front"), 0.8f);
}

TEST_F(BattleViewsTest, LowHPPulsesUntilHealedBackToTheThreshold) {
  auto* pulse = At<eng::Image>("UIRoot/Canvas/Player/Guages/HPGuage/back_eff");
  // 190 of 1000 pulses and 200 does not, so a fifth of the maximum already counts as recovered.
  Panel().SetHPGuage(190.f, 1000.f, 1000.f);
  EXPECT_TRUE(Panel().hpGuage()->pulsing());
  StepSeconds(0.375);
  EXPECT_NEAR(pulse->color().a, 0.4f, 0.02f);
  Panel().SetHPGuage(200.f, 190.f, 1000.f);
  EXPECT_FALSE(Panel().hpGuage()->pulsing());
  // The glow is cleared in the call itself; no frame is stepped between the heal and this check.
  EXPECT_EQ(pulse->color().a, 0.f);
}

TEST_F(BattleViewsTest, TheRodGlowShowsOnlyWhileTheFrontBarIsExactlyFull) {
  Panel().SetRodGuage(1.f, 0.5f);
  // After 30 ticks, 0.48 s, the bar is nearly full but must not glow yet; two more ticks take it
  // past the half second to exactly 1.
  Ticks(30);
  EXPECT_FALSE(Panel().rodGuage()->glowing());
  Ticks(2);
  EXPECT_TRUE(Panel().rodGuage()->glowing());
  Panel().SetRodGuage(0.9f, 1.f);
  Ticks(1);
  EXPECT_FALSE(Panel().rodGuage()->glowing());
}

TEST_F(BattleViewsTest, NamesAddedInOneTickFadeInATenthOfASecondApartWithTheirSounds) {
  SoundLog sounds;
  Panel().AddDisplayStatusEffectText(static_cast<Kind>(1));   // good
  Panel().AddDisplayStatusEffectText(static_cast<Kind>(11));  // bad
  Panel().AddDisplayStatusEffectText(static_cast<Kind>(2));
  Ticks(1);
  const auto& slots = Panel().textDisplaySlots();
  ASSERT_GE(slots.size(), 3u);
  // The names start at about 0, 0.1 and 0.2 s, so the looks at 0.05, 0.15 and 0.25 s each fall
  // between two starts and find one sound more.
  StepSeconds(0.05);
  EXPECT_EQ(sounds.played, (std::vector<SE>{SE::GoodStatusEffect}));
  EXPECT_GT(slots[0]._text->color().a, 0.f);
  EXPECT_EQ(slots[1]._text->color().a, 0.f);
  StepSeconds(0.1);
  EXPECT_EQ(sounds.played, (std::vector<SE>{SE::GoodStatusEffect, SE::BadStatusEffect}));
  EXPECT_EQ(slots[2]._text->color().a, 0.f);
  StepSeconds(0.1);
  EXPECT_EQ(sounds.played.size(), 3u);
  StepSeconds(2.0);
  for (const auto& slot : slots) EXPECT_FALSE(slot.appeared());
}

TEST_F(BattleViewsTest, RemovingTheSecondOfThreeIconsClosesUpTheRow) {
  for (int k : {1, 2, 7}) Panel().SetDisplay(static_cast<Kind>(k), true, 1, 30.f);
  const auto& slots = Panel().iconSlots();
  ASSERT_GE(slots.size(), 3u);
  Panel().SetDisplay(static_cast<Kind>(2), false, 0, 0.f);
  EXPECT_EQ(Panel().shownKinds(), (std::vector<Kind>{static_cast<Kind>(1), static_cast<Kind>(7)}));
  // Kind 7 is already shown, so this only refreshes it; a second icon would make the count below
  // three.
  Panel().SetDisplay(static_cast<Kind>(7), true, 1, 30.f);
  std::vector<float> xs;
  for (auto* image : root->Find("UIRoot/Canvas/Player/Status")->gameObject()->GetComponentsInChildren<eng::Image>()) {
    xs.push_back(image->transform()->localPosition().x);
  }
  ASSERT_EQ(xs.size(), 2u);
  // The two icons left stand at the first two slot positions, so kind 7 has moved into the place
  // of kind 2.
  EXPECT_EQ(xs[0], slots[0].x);
  EXPECT_EQ(xs[1], slots[1].x);
}

TEST_F(BattleViewsTest, DamageNumbersShowTheirDigitsSignColourAndHitScale) {
  auto* damage = At<Battle::DamageUICtrl>("SpriteRoot/Dragon/PlayerDragon/damage");
  struct Case {
    int32_t value;
    bool heal;
    int32_t hit;
    const char* text;
    float scale;
  };
  // The edges are a zero hit, which keeps its minus sign, and values too long for the display,
  // which stop at 999999. INT_MIN is among them because its positive counterpart does not fit in
  // 32 bits. Hits 1 and 2 stay at scale 1, while hit 3 grows to 1.25 and hit 9 to 1.8.
  for (const Case& c :
       {Case{-1234, false, 3, "-1234", 1.25f}, Case{50, true, 1, "50", 1.f}, Case{0, false, 1, "-0", 1.f},
        Case{-2000000, false, 9, "-999999", 1.8f}, Case{INT_MIN, false, 2, "-999999", 1.f}}) {
    damage->Appear(c.value, c.heal, c.hit);
    EXPECT_EQ(damage->shownText(), c.text) << c.value;
    // Numbers are aligned to the right: "-1234" has five characters, so just the last five
    // renderers are active and those before them are off.
    const int32_t first = Battle::DamageUICtrl::MaxChara - static_cast<int32_t>(std::string(c.text).size());
    for (int32_t i = 0; i < Battle::DamageUICtrl::MaxChara; ++i) {
      EXPECT_EQ(damage->renderer(i)->gameObject()->activeSelf(), i >= first) << c.value << " " << i;
    }
    // Gives the pop-up's scaling time to settle before the final size is read.
    StepSeconds(0.4);
    EXPECT_NEAR(damage->transform()->localScale().x, c.scale, 0.01f) << c.value;
  }
  // Drawn in front of the dragon they belong to, not hidden behind its body.
  const auto* body = At<eng::SpriteRenderer>("SpriteRoot/Dragon/PlayerDragon/PosRoot/Sprite");
  const eng::SpriteRenderer* digit = damage->renderer(Battle::DamageUICtrl::MaxChara - 1);
  // Pairs compare the layer first and the order only within the same layer. The last renderer is
  // used because every number fills it.
  EXPECT_GT(std::pair(digit->sortingLayerID(), digit->sortingOrder()),
            std::pair(body->sortingLayerID(), body->sortingOrder()));
}

TEST_F(BattleViewsTest, OneHitShowsNoCounterNorTotalAndASecondTotalOnlyChangesTheNumber) {
  auto* hits = At<Battle::HitCountCtrl>("UIRoot/HitCountCanvas/Enemy");
  auto* total = At<Battle::TotalDmgCtrl>("UIRoot/TotalDmgCanvas/Enemy");
  hits->Appear(1, 100);
  EXPECT_FALSE(hits->showing());
  hits->Appear(2, 180);
  EXPECT_TRUE(hits->showing());
  EXPECT_EQ(hits->label()->text(), "2");
  total->Appear(180);
  // Lets the total finish sliding in, so that a slide started again by the second Appear would
  // show as a changed x.
  StepSeconds(0.5);
  const float x = total->transform()->localPosition().x;
  total->Appear(250);
  EXPECT_EQ(total->label()->text(), "<size=30>TOTAL</size>\n-250");
  EXPECT_EQ(total->transform()->localPosition().x, x);
  StepSeconds(1.5);
  EXPECT_FALSE(total->showing());
  EXPECT_EQ(total->canvasGroup()->alpha, 0.f);
  hits->Disappear();
  EXPECT_FALSE(hits->showing());
}

TEST_F(BattleViewsTest, AnAbilityOnScreenRestartsItsBannerAndTheQueueKeepsTheLastTen) {
  auto* banners = At<Battle::AbilityUICtrl>("UIRoot/Canvas/Player/Ability");
  const auto& rows = MasterData::Ability::recoards();
  ASSERT_GE(rows.size(), 16u);
  // Rows 1 to 4 take the four banners, which puts rows[2] on item 1.
  for (int i = 1; i <= 4; ++i) banners->Appear(rows[static_cast<size_t>(i)]);
  StepSeconds(0.25);
  banners->Appear(rows[2]);
  EXPECT_EQ(banners->item(1).displayedAbility, rows[2].id());
  EXPECT_EQ(banners->queue().size(), 0u);
  // Eleven abilities, 5 to 15, ask for ten places, so the oldest, rows[5], drops out. No time is
  // stepped from here on, so no banner comes free and takes from the queue.
  for (int i = 5; i <= 15; ++i) banners->Appear(rows[static_cast<size_t>(i)]);
  // If this were queued a second time, rows[6] would be pushed out and the front would be rows[7].
  banners->Appear(rows[15]);  // already waiting
  ASSERT_EQ(banners->queue().size(), 10u);
  EXPECT_EQ(banners->queue().front(), &rows[6]);
  EXPECT_EQ(banners->queue().back(), &rows[15]);
}

TEST_F(BattleViewsTest, TheSupportWordSlidesInFromItsSideStaysASecondAndLeaves) {
  auto* word = At<Battle::SupportWordCtrl>("UIRoot/SupportWordCanvas/Enemy");
  // The side decides where the word starts from, so it is set before Appear; on the right the
  // label begins at x 35.
  word->SetSide(Battle::Side::Right);
  word->Appear("NO DAMAGE!");
  eng::Transform* anchor = word->label()->transform();
  EXPECT_EQ(anchor->localPosition().x, 35.f);
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(word->canvasGroup()->alpha, 1.f);
  EXPECT_FLOAT_EQ(anchor->localPosition().x, 0.f);
  // 1.6 s after Appear the slide in, the second on screen and the slide out are all over, and the
  // label is back at its start.
  StepSeconds(1.3);
  EXPECT_FLOAT_EQ(word->canvasGroup()->alpha, 0.f);
  EXPECT_FLOAT_EQ(anchor->localPosition().x, 35.f);
}

TEST_F(BattleViewsTest, TheRodBlurRaisesTenStaggeredGhostsThatFinishTheirRiseWhenDisabled) {
  auto* blur = At<Battle::RodBlur>("SpriteRoot/Chara/Player/Rod");
  const int64_t draws = Battle::BattleRandom::drawCount();
  blur->SetEnabled(true);
  ASSERT_TRUE(blur->hasGhosts());
  EXPECT_NE(root->Find("SpriteRoot/Chara/Player/Rod/b9"), nullptr);
  for (int i = 0; i < Battle::RodBlur::GhostNum; ++i)
    EXPECT_FLOAT_EQ(blur->work(i)._timer, 0.075f * static_cast<float>(i));
  // Longer than the largest start offset, 0.675 s for ghost 9, so all ten ghosts are in motion
  // when the blur is switched off.
  StepSeconds(2.0);
  EXPECT_TRUE(blur->work(0)._renderer->gameObject()->activeSelf());
  blur->SetEnabled(false);
  // Switching off does not hide the ghosts at once. Each ends the rise it is in, so at half a
  // second ghost 9 is gone while ghost 0 still shows, and after a full second none is left.
  StepSeconds(0.5);
  EXPECT_FALSE(blur->work(9)._renderer->gameObject()->activeSelf());
  EXPECT_TRUE(blur->work(0)._renderer->gameObject()->activeSelf());
  StepSeconds(0.5);
  for (int i = 0; i < Battle::RodBlur::GhostNum; ++i)
    EXPECT_FALSE(blur->work(i)._renderer->gameObject()->activeSelf()) << i;
  // The blur must leave the battle's random stream alone, or showing it would change the fight.
  EXPECT_EQ(Battle::BattleRandom::drawCount(), draws);
}

}  // namespace
