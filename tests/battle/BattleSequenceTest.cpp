/*
 * Plays whole battles frame by frame and checks the order of their phases, music, effects and slow
 * motion, and when pause, retire and tutorials act. A test builds a battle with Make, usually
 * attaches a Recorder as its view, and advances it through Play, ToCombat or its own FrameUpdate
 * loop before comparing what was recorded. Knock-outs are forced by setting the right dragon's HP
 * to zero, and most tests load the idle AI first so that no special disturbs the sequence. Make
 * rewrites one shared start record, so the master data must be set up before it and each call
 * replaces the previous setup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "BattleFixture.h"
#include "arena/ResultStartParam.h"
#include "battle/BattleCtrl.h"
#include "battle/BattleEvent.h"
#include "engine/random/Random.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"

namespace {
using Battle::BattleCtrl;
using Battle::BattleEvent;
using Battle::BattleSceneCaller;
using Battle::BattleSequence;
using Kind = BattleEvent::Kind;

class Recorder final : public Battle::IBattleView {
 public:
  void OnBattleEvent(BattleCtrl& /*battle*/, const BattleEvent& e) override { events.push_back(e); }
  void OnTick(const BattleCtrl& b) override {
    // Only a change of phase is stored, so hundreds of ticks in InCombat leave one entry, while a
    // second round adds a new one.
    if (phases.back() != b.sequence()) phases.push_back(b.sequence());
    minScale = std::min(minScale, b.timeScale());
  }
  // Ids of different enums are all plain ints here, so the kind has to match as well as the id.
  int Count(Kind kind, int id) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [&](const BattleEvent& e) { return e.kind == kind && e.id == id; }));
  }
  std::vector<int> Ids(Kind kind) const {
    std::vector<int> out;
    for (const BattleEvent& e : events) {
      if (e.kind == kind) out.push_back(e.id);
    }
    return out;
  }

  std::vector<BattleEvent> events;
  // Starts with one entry because OnTick reads back(), which needs a non-empty vector on the first
  // tick.
  std::vector<BattleSequence> phases{BattleSequence::Initial};
  // Starts at normal speed, so it records slow motion or a pause but no speed above 1.
  float minScale = 1.f;
};

class BattleSequenceTest : public BattleFixture {
 protected:
  // Plays the battle to its end in frames of `ms`; `inCombat` runs after every frame of the fight.
  static void Play(BattleCtrl& b, Recorder& r, const std::function<void(BattleCtrl&)>& inCombat = {}, float ms = 16.f) {
    // The battle gets a bare pointer, so the recorder has to outlive every frame played here.
    b.AddView(&r);
    // The cap turns a battle that gets stuck into a failed assertion instead of an endless loop.
    for (int i = 0; i < 200000 && !b.ended(); ++i) {
      // FrameUpdate takes time already scaled, so the caller multiplies: a 16 ms frame at scale
      // 0.3 passes in 4.8 ms.
      b.FrameUpdate(ms / 1000.f * b.timeScale());
      if (inCombat && b.inCombat()) inCombat(b);
    }
    ASSERT_TRUE(b.ended());
  }
  // Index 1 is the right side's current fighter. Only its HP changes here; the round ends in a
  // following FrameUpdate.
  static void KnockOutRight(BattleCtrl& b) { b.GetDragonCtrl(1).status().HP(0.f); }
};

constexpr int BGM(MasterEnum::BGM id) {
  return static_cast<int>(id);
}
constexpr int SE(MasterEnum::SoundEffect id) {
  return static_cast<int>(id);
}
constexpr int FX(MasterEnum::Effect id) {
  return static_cast<int>(id);
}

TEST_F(BattleSequenceTest, TheOpeningMusicIsTheClimaxAgainstOneEnemy) {
  IdleAI();
  const struct {
    BattleSceneCaller caller;
    std::initializer_list<int> right;
    MasterEnum::BGM music;
  } cases[] = {{BattleSceneCaller::Areana, {2}, MasterEnum::BGM::BattleClimax},
               {BattleSceneCaller::Areana, {2, 3, 4}, MasterEnum::BGM::Battle},
               {BattleSceneCaller::PvP, {2, 3, 4}, MasterEnum::BGM::PvPBattle},
               {BattleSceneCaller::PvP, {2}, MasterEnum::BGM::BattleClimax}};
  // The last case shows that a single enemy outranks the PvP music. Only the first track matters,
  // so the battle runs no further than the start of the fight.
  for (const auto& c : cases) {
    auto b = Make(c.caller, false, {1}, c.right);
    Recorder r;
    b->AddView(&r);
    ToCombat(*b);
    ASSERT_FALSE(r.Ids(Kind::Music).empty());
    EXPECT_EQ(r.Ids(Kind::Music).front(), BGM(c.music)) << static_cast<int>(c.caller);
  }
}

// Two enemies: the first falls in the light, the next round is the climax, the last falls without it.
TEST_F(BattleSequenceTest, TheDeathLightBallOnlyForADragonStillToCome) {
  IdleAI();
  auto b = Make(BattleSceneCaller::Areana, false, {1}, {2, 3});
  Recorder r;
  // The callback runs after every frame of combat, so it fells enemy 2 in the first round and
  // enemy 3 in the second.
  Play(*b, r, KnockOutRight);
  const std::vector<BattleSequence> expected = {
      BattleSequence::Initial,      BattleSequence::RoundStart, BattleSequence::InCombat,
      BattleSequence::FinishEffect, BattleSequence::OutLooser,  BattleSequence::RoundBreak,
      BattleSequence::RoundStart,   BattleSequence::InCombat,   BattleSequence::FinishEffect,
      BattleSequence::OutLooser,    BattleSequence::Ending};
  EXPECT_EQ(r.phases, expected);
  EXPECT_EQ(r.Count(Kind::Effect, FX(MasterEnum::Effect::BattleDeathLightBall)), 1);
  EXPECT_EQ(r.Count(Kind::Sound, SE(MasterEnum::SoundEffect::BattleDeathLightOut)), 1);
  // The None entry is the music being stopped between the rounds, before the climax starts.
  EXPECT_EQ(r.Ids(Kind::Music),
            (std::vector<int>{BGM(MasterEnum::BGM::Battle), BGM(MasterEnum::BGM::None),
                              BGM(MasterEnum::BGM::BattleClimax), BGM(MasterEnum::BGM::BattleWinIntro)}));
  EXPECT_EQ(r.Count(Kind::Effect, FX(MasterEnum::Effect::BattleWinEnd)), 1);
  EXPECT_EQ(b->result(), BattleCtrl::CombatResult::Win);
  EXPECT_EQ(b->nextScene(), SceneName::Result);
  EXPECT_TRUE(Result::ResultCtrlStartParam::instance()._won);
  EXPECT_EQ(b->rounds(), 2);
  EXPECT_TRUE(b->IsDragonVisible(1));  // the last one lies on the field
}

TEST_F(BattleSequenceTest, OnlyAKnockOutIsPlayedInSlowMotion) {
  IdleAI();
  auto knockOut = Make(BattleSceneCaller::Areana, false, {1}, {2});
  Recorder k;
  Play(*knockOut, k, KnockOutRight);
  EXPECT_EQ(k.Count(Kind::Sound, SE(MasterEnum::SoundEffect::TODOME)), 1);
  EXPECT_FLOAT_EQ(k.minScale, 0.3f);
  EXPECT_FLOAT_EQ(knockOut->timeScale(), 1.f);

  auto timeUp = Make(BattleSceneCaller::Areana, false, {1}, {2});
  Recorder t;
  // This runs after every combat frame, so the min is needed: setting 0.05 s outright would refill
  // the clock each 16 ms and the time would not run out. With it, the clock is cut once and then
  // goes on falling.
  Play(*timeUp, t, [](BattleCtrl& b) { b.ForceSetRoundTime(std::min(b.roundTime().time(), 0.05f)); });
  EXPECT_EQ(timeUp->roundFinishCause(), BattleCtrl::RoundFinishCause::Timeup);
  EXPECT_EQ(t.Count(Kind::Sound, SE(MasterEnum::SoundEffect::TODOME)), 0);
  EXPECT_FLOAT_EQ(t.minScale, 1.f);
  EXPECT_EQ(t.Count(Kind::Effect, FX(MasterEnum::Effect::BattleTimeupEnd)), 1);
  EXPECT_EQ(timeUp->result(), BattleCtrl::CombatResult::Lose);
  EXPECT_EQ(t.Ids(Kind::Music).back(), BGM(MasterEnum::BGM::BattleLose));
}

TEST_F(BattleSequenceTest, ARetireInATeamBattleEndsItAtOnce) {
  IdleAI();
  auto b = Make(BattleSceneCaller::PvP, true, {1, 2, 3}, {2, 3, 4});
  Recorder r;
  // Play calls the lambda after each combat frame; the flag limits it to one retire, whose effect
  // on the phase is immediate.
  bool retired = false;
  Play(*b, r, [&retired](BattleCtrl& battle) {
    if (retired) return;
    retired = true;
    battle.Retire();
    EXPECT_EQ(battle.sequence(), BattleSequence::FinishEffect);
  });
  EXPECT_EQ(b->rounds(), 1);
  // Of three dragons only the one fighting is lost, yet the battle is over after one round.
  EXPECT_EQ(b->leftTeam().GetAliveNum(), 2);
  EXPECT_EQ(r.Count(Kind::Effect, FX(MasterEnum::Effect::BattleDeathLightBall)), 0);
  EXPECT_EQ(r.Count(Kind::Sound, SE(MasterEnum::SoundEffect::TODOME)), 0);
  EXPECT_EQ(r.Ids(Kind::Music).back(), BGM(MasterEnum::BGM::BattleLose));
  EXPECT_FALSE(Result::ResultCtrlStartParam::instance()._won);
}

// The leftover below 16 ms is dropped when the fight starts and when the slow motion ends.
TEST_F(BattleSequenceTest, TheAccumulatorIsClearedAtCombatStartAndAfterTheSlowMotion) {
  IdleAI();
  auto b = Make(BattleSceneCaller::Areana, false, {1}, {2});
  int checked = 0;
  bool wasCombat = false;
  float wasScale = 1.f;
  for (int i = 0; i < 100000 && !b->ended(); ++i) {
    // A 21 ms frame holds one 16 ms tick and leaves 5 ms over, so a leftover of zero points to a
    // clear, not to frames that divide evenly.
    b->FrameUpdate(0.021f * b->timeScale());
    // True only on the frame where combat begins. The knock-out made here brings on the slow
    // motion whose end the second check waits for.
    if (b->inCombat() && !wasCombat) {
      EXPECT_EQ(b->updateTime(), 0);
      ++checked;
      KnockOutRight(*b);
    }
    if (wasScale < 1.f && b->timeScale() == 1.f) {
      EXPECT_EQ(b->updateTime(), 0);
      ++checked;
    }
    wasCombat = b->inCombat();
    wasScale = b->timeScale();
  }
  // One check at the combat start and one after the slow motion; a lower count means a transition
  // was not seen.
  EXPECT_EQ(checked, 2);
}

// Both entrance orders come up across engine seeds; the fight is the same in every one.
TEST_F(BattleSequenceTest, TheEntranceOrderChangesNothingInTheOutcome) {
  std::vector<int> firstEntrants;
  std::vector<int64_t> combatTicks;
  std::vector<float> hp;
  for (int32_t seed = 1; seed <= 8; ++seed) {
    // Only the engine's seed varies; the battle's own seed stays 9. The entrance order may
    // therefore differ while the fight must not.
    eng::Random::InitState(seed);
    auto b = Make(BattleSceneCaller::AutoBattlePrepare, false, {1}, {2}, 9);
    Recorder r;
    Play(*b, r);
    // The first DragonShown event tells which side entered first, 0 for left and 1 for right.
    const auto shown = std::find_if(r.events.begin(), r.events.end(),
                                    [](const BattleEvent& e) { return e.kind == Kind::DragonShown; });
    ASSERT_NE(shown, r.events.end());
    firstEntrants.push_back(static_cast<int>(shown->side));
    combatTicks.push_back(b->combatTickCount());
    // The final HP of both sides is folded into one number and compared exactly, as equal draws
    // must give equal floats.
    hp.push_back(b->GetDragonCtrl(0).status().HP() - b->GetDragonCtrl(1).status().HP());
  }
  EXPECT_NE(std::count(firstEntrants.begin(), firstEntrants.end(), 0), 0);
  EXPECT_NE(std::count(firstEntrants.begin(), firstEntrants.end(), 1), 0);
  EXPECT_EQ(std::count(combatTicks.begin(), combatTicks.end(), combatTicks[0]), 8);
  EXPECT_EQ(std::count(hp.begin(), hp.end(), hp[0]), 8);
}

class TutorialPlayer final : public IStoryStage {
 public:
  bool ShowTutorialIfNeverShow(MasterEnum::Tutorial tutorial, std::function<void()> /*onEnd*/) override {
    asked.push_back(static_cast<int>(tutorial));
    showing = 100;
    return true;
  }
  // Each query counts down, hence the mutable counter: after a page sets it to 100, the next 99
  // queries answer true and the hundredth false. Before any page it answers false.
  bool showingTutorial() const override { return --showing > 0; }

  std::vector<int> asked;
  mutable int showing = 0;
};

TEST_F(BattleSequenceTest, TheArenaTutorialsShowOnlyForArenaBattles) {
  IdleAI();
  TutorialPlayer player;
  IStoryStage::slot().Install(&player);
  auto arena = Make(BattleSceneCaller::Areana, false, {1}, {2});
  // Fifty frames are too few to use up the 99 queries that report a page, so the opening must
  // still be waiting; ToCombat then plays on until the page is gone.
  for (int i = 0; i < 50; ++i) arena->FrameUpdate(0.016f);
  EXPECT_EQ(arena->sequence(), BattleSequence::Initial);  // held while the page is on screen
  ToCombat(*arena);
  EXPECT_EQ(player.asked, std::vector<int>{6});

  player.asked.clear();
  for (BattleSceneCaller caller : {BattleSceneCaller::Event, BattleSceneCaller::ADV}) {
    auto other = Make(caller, false, {1}, {2});
    ToCombat(*other);
  }
  EXPECT_TRUE(player.asked.empty());
}
}  // namespace

namespace {
// A battle taken down in the middle of a special (the program quitting) tells its views nothing: they
// may be gone already.
TEST_F(BattleSequenceTest, ABattleTakenDownDuringASpecialTellsItsViewsNothing) {
  auto b = Make(BattleSceneCaller::Areana, false, {3}, {2});
  Recorder r;
  b->AddView(&r);
  ToCombat(*b);
  Battle::SpecialCtrl& specials = b->GetDragonCtrl(0).specialCtrl();
  for (int i = 0; i < 600 && r.Ids(Kind::SpecialName).empty(); ++i) {
    // Refilling the charge on every frame spares the wait for it, and the click is repeated until
    // the special's name shows that one has started.
    specials.SetRecastRate(1.f);
    specials.Click(0);
    b->FrameUpdate(0.016f);
  }
  ASSERT_FALSE(r.Ids(Kind::SpecialName).empty());
  // The recorder outlives the battle here, so anything sent during destruction would raise this
  // count.
  const size_t heard = r.events.size();
  b.reset();
  EXPECT_EQ(r.events.size(), heard);
}

TEST_F(BattleSequenceTest, ThePauseButtonActsOnlyInCombat) {
  IdleAI();
  // The second enemy is needed for the last loop below: with only one, the battle would go from
  // OutLooser to Ending and never reach RoundBreak.
  auto b = Make(BattleSceneCaller::Areana, false, {1}, {2, 3});
  while (b->sequence() != BattleSequence::RoundStart) b->FrameUpdate(0.016f);
  EXPECT_FALSE(b->OnClickPauseButton());
  ToCombat(*b);
  ASSERT_TRUE(b->OnClickPauseButton());
  // A second press while paused is refused and does not resume; that takes ResumeFromPause.
  EXPECT_FALSE(b->OnClickPauseButton());
  EXPECT_FLOAT_EQ(b->timeScale(), 0.f);
  const int64_t ticks = b->tickCount();
  // Half a second would be about 31 ticks of 16 ms, passed in unscaled, yet the paused battle must
  // not take one.
  b->FrameUpdate(0.5f);
  EXPECT_EQ(b->tickCount(), ticks);
  b->ResumeFromPause();
  EXPECT_FLOAT_EQ(b->timeScale(), 1.f);
  b->GetDragonCtrl(1).status().HP(0.f);
  b->FrameUpdate(0.016f);
  EXPECT_EQ(b->sequence(), BattleSequence::FinishEffect);
  EXPECT_FALSE(b->OnClickPauseButton());
  while (b->sequence() != BattleSequence::RoundBreak) b->FrameUpdate(0.016f * b->timeScale());
  EXPECT_FALSE(b->OnClickPauseButton());
}
}  // namespace

namespace {
using EntranceTest = BattleFixture;

// After their entrances both dragons stand in their idle pose when the fight begins.
TEST_F(EntranceTest, ADragonStandsIdleAfterItsEntrance) {
  // The idle plan fires no special, so none can replace the pose before it is checked.
  IdleAI();
  auto b = Make(Battle::BattleSceneCaller::Areana, false, {1}, {2});
  ToCombat(*b);
  // The index is the side, left then right, not a dragon's place in its team.
  for (int32_t i = 0; i < Battle::BattleCtrl::TeamMaxNum; ++i) {
    EXPECT_TRUE(b->GetDragonCtrl(i).IsPlaying(SpriteAnim::AnimationName::Battle_Idle)) << i;
  }
}
}  // namespace
