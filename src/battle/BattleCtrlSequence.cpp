// The battle's course: the set-up preload, then one routine on the battle scheduler from the opening
// through the rounds, their finishes and breaks to the ending. It decides presentation and order
// only; every wait is counted on the scheduler, so the course lasts the same ticks whatever the frames.
#include "arena/MatchMasterWrapper.h"
#include "battle/BattleCtrl.h"
#include "battle/BattleWaitForSeconds.h"
#include "battle/BattleWaitForSecondsRealTime.h"
#include "battle/BreederCtrl.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "foundation/DragonVarietyParam.h"
#include "foundation/VarietyParam.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Special.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"

namespace Battle {
namespace {
using Anim = SpriteAnim::AnimationName;

}  // namespace

// Views get the path by its index, as an event carries only numbers: the first path stored goes
// out as id 0. Entries must therefore keep their place in the list. An empty path is dropped and
// takes no index; a repeated one is stored again.
void BattleCtrl::PreloadEffect(const std::string& path) {
  if (path.empty()) return;
  _preloadedEffects.push_back(path);
  Notify({BattleEvent::Kind::PreloadEffect, static_cast<int32_t>(_preloadedEffects.size() - 1)});
}

// Spreads the preload over many calls: each loads at most one race or one special's two effects,
// then returns. `_setupDragon` and `_setupSlot` hold the place between calls, and a negative slot
// means the member's race is still to load. Once the right team is through, the same call starts
// the course, so it must not be called again after `_sequenceStarted` is set.
void BattleCtrl::StepSetup() {
  while (_setupDragon < rightTeam().memberNum) {
    const DragonData& dragon = *rightTeam().dragonData(_setupDragon);
    if (_setupSlot < 0) {
      DragonVarietyParam::GetOrLoad(dragon.race);
      Notify({BattleEvent::Kind::PreloadDragon, static_cast<int32_t>(dragon.race)});
      _setupSlot = 0;
      return;
    }
    while (_setupSlot < SpecialCtrl::SpecialMaxNum) {
      const MasterData::Special* special = dragon.specials != nullptr ? dragon.specials->GetData(_setupSlot) : nullptr;
      // Advanced before the tests, since both ways out rely on it: `continue` would otherwise spin
      // on an empty slot, and the `return` below would load the same special again on the next
      // call.
      ++_setupSlot;
      if (special == nullptr || special->id() == MasterEnum::Special::None) continue;
      PreloadEffect(special->effect());
      PreloadEffect(special->hitEffect());
      return;
    }
    ++_setupDragon;
    _setupSlot = -1;
  }
  _sequenceStarted = true;
  _routineScheduler.StartRoutine(CoSequenceUpdate());
}

// The trace line is written before the views hear the event and holds tick, kind, id and side; a
// change in place or value alone does not show in it.
void BattleCtrl::Notify(const BattleEvent& event) {
  if (trace.enabled) {
    trace.Add(static_cast<int32_t>(_tickCount), "event " + std::to_string(static_cast<int32_t>(event.kind)) + " " +
                                                    std::to_string(event.id) + " " +
                                                    std::to_string(static_cast<int32_t>(event.side)));
  }
  _views.OnBattleEvent(*this, event);
}

void BattleCtrl::PlayMusic(MasterEnum::BGM bgm, float fade) {
  Notify({BattleEvent::Kind::Music, static_cast<int32_t>(bgm), Side::Left, BattleEvent::Place::Origin, fade});
}

void BattleCtrl::PlaySound(MasterEnum::SoundEffect se) {
  // Lets callers pass a sound straight from master data, such as a race's voice, without testing
  // for None first.
  if (se == MasterEnum::SoundEffect::None) return;
  Notify({BattleEvent::Kind::Sound, static_cast<int32_t>(se)});
}

// The side comes from the lowest bit of the index, 0 left and 1 right; the default-argument calls
// for full-screen effects go the same way. The clock choice travels in the event's value.
void BattleCtrl::PlayEffect(MasterEnum::Effect effect, BattleEvent::Place place, int32_t index, bool unscaled) {
  Notify({BattleEvent::Kind::Effect, static_cast<int32_t>(effect), static_cast<Side>(index & 1), place,
          unscaled ? 1.f : 0.f});
}

void BattleCtrl::PlayCriticalHit() {
  PlaySound(MasterEnum::SoundEffect::CriticalHit);
  Notify({BattleEvent::Kind::CriticalFlash, 0, Side::Left, BattleEvent::Place::Origin, 0.5f});
  Notify({BattleEvent::Kind::CameraShake});
}

// Keeps the battle's own visibility flag and the views in step; setting one without the other
// would let them disagree.
void BattleCtrl::ShowDragon(int32_t index, bool shown) {
  _dragonVisible[static_cast<size_t>(index & 1)] = shown;
  Notify(
      {BattleEvent::Kind::DragonShown, 0, static_cast<Side>(index & 1), BattleEvent::Place::Origin, shown ? 1.f : 0.f});
}

void BattleCtrl::Referee(Anim anim) {
  Notify({BattleEvent::Kind::Referee, static_cast<int32_t>(anim)});
}

// Counts the fallen of both teams, so the first round is 0. With three dragons each, one lost on
// the left and none on the right gives (3 - 2) + (3 - 3) = 1. `_rounds` is a separate count,
// raised as combat opens.
int32_t BattleCtrl::GetCurrentRound() const {
  int32_t defeated = 0;
  for (const Team& team : _teams) defeated += team.memberNum - team.GetAliveNum();
  return defeated;
}

// The outer state machine. Each phase runs its routine in place and passes its yields on, so the
// scheduler serves an inner wait as if this routine had made it. The inner routine picks the next
// phase through `sequence()` before it ends. A phase that neither yields nor changes `_sequence`
// would loop forever within one step.
BattleRoutine BattleCtrl::CoSequenceUpdate() {
  const VarietyParam& vp = VarietyParam::instance();
  const BattleSceneCaller caller = _param._sceneCaller;

  // The opening.
  PlayMusic(IsClimax()                         ? MasterEnum::BGM::BattleClimax
            : caller == BattleSceneCaller::PvP ? MasterEnum::BGM::PvPBattle
                                               : MasterEnum::BGM::Battle,
            0.f);
  Notify({BattleEvent::Kind::FadeIn});
  while (!_views.IsFadeInFinished()) co_yield Next{};
  {
    IStoryStage& story = *IStoryStage::slot().current();
    const bool arena = caller == BattleSceneCaller::Areana;
    const bool rankC = arena && _param._mstWrapper != nullptr && _param._mstWrapper->rank() == AreanaRank::C;
    auto game = GameData::current();
    const bool rodBurst = game != nullptr && game->IsEnabledRodBurst();
    // Table order is display order. Each tutorial is waited out before the next is tried, so two
    // are not opened on top of each other.
    const std::pair<MasterEnum::Tutorial, bool> tutorials[] = {{MasterEnum::Tutorial::Tutorial_006, arena},
                                                               {MasterEnum::Tutorial::Tutorial_010, rankC},
                                                               {MasterEnum::Tutorial::Tutorial_025, rodBurst}};
    for (const auto& [tutorial, wanted] : tutorials) {
      // The story system is asked only about a wanted tutorial, and a false answer moves on at
      // once without a wait.
      if (!wanted || !story.ShowTutorialIfNeverShow(tutorial, nullptr)) continue;
      while (story.showingTutorial()) co_yield Next{};
    }
  }
  _dragons[0]->abilityCtrl().DisplayOnBattleStart();
  _dragons[1]->abilityCtrl().DisplayOnBattleStart();
  sequence(BattleSequence::RoundStart);

  while (_sequence != BattleSequence::Ending) {
    switch (_sequence) {
      case BattleSequence::RoundStart: {
        BattleRoutine inner = CoRoundStart();
        while (inner.Resume()) co_yield inner.yielded();
        break;
      }
      // Idles one step at a time; combat ends when code outside this loop sets another phase.
      case BattleSequence::InCombat: co_yield Next{}; break;
      case BattleSequence::Revive: {
        BattleRoutine inner = CoRevive();
        while (inner.Resume()) co_yield inner.yielded();
        break;
      }
      case BattleSequence::FinishEffect: {
        BattleRoutine inner = CoFinishEffect();
        while (inner.Resume()) co_yield inner.yielded();
        break;
      }
      case BattleSequence::OutLooser: {
        BattleRoutine inner = CoOutLooser();
        while (inner.Resume()) co_yield inner.yielded();
        break;
      }
      case BattleSequence::RoundBreak: {
        DragonCtrl& winner = GetDragonCtrl(_roundWinnerIndex);
        // After a death light the loser is hidden already; after a retire, which skips the light,
        // this is where it disappears.
        ShowDragon(_roundLooserIndex, false);
        _dragons[0]->StopActionRoutine();
        _dragons[1]->StopActionRoutine();
        // Released only after both action routines have been stopped, so neither action runs on
        // into the break.
        TimeProgressStopped = false;
        if (caller != BattleSceneCaller::PvP) winner.HealRoundBreak();
        winner.abilityCtrl().CheckHightension();
        if (_teamRule) _roundTime.Reset(1);
        // The gauge gets its time to show the winner's heal before the fallen dragon is replaced.
        // The hit timers are run out after the swap, so that the newcomer is covered too.
        co_yield BattleWaitForSeconds(vp.HPGuageAnimDuration, &_routineScheduler);
        GetTeam(_roundLooserIndex).SetNextDragon();
        _dragons[0]->RunOutHitTimer();
        _dragons[1]->RunOutHitTimer();
        sequence(BattleSequence::RoundStart);
        break;
      }
      // An unhandled phase ends the battle instead of spinning here without a yield.
      default: sequence(BattleSequence::Ending); break;
    }
  }

  co_yield BattleWaitForSeconds(vp.BattleEndingWaitTime, &_routineScheduler);
  _nextScene = GotoNextScene();
  eng::Log::Info("waiting goto next scene.");
  // Set last, so whoever sees the battle ended also finds `_nextScene` filled in.
  _ended = true;
}

// Prepares both dragons, brings in those not yet entered, plays the opening and hands over to
// combat. The entered flags decide who is new: they are read throughout and set only after the
// entrances, so a dragon that stays in from the last round does not appear again.
BattleRoutine BattleCtrl::CoRoundStart() {
  const VarietyParam& vp = VarietyParam::instance();
  Notify({BattleEvent::Kind::RoundDisplay, GetCurrentRound()});
  _roundFinishCause = RoundFinishCause::None;
  _dragons[0]->roundReceivedDamage = 0;
  _dragons[1]->roundReceivedDamage = 0;
  for (Team& team : _teams) {
    if (!team.IsCurrentDragonEntered()) team.dragonCtrl->abilityCtrl().DisplayOnBattleStart();
  }
  // A second pass, so both sides' abilities are displayed before either side's treasure takes
  // effect.
  for (Team& team : _teams) {
    if (!team.IsCurrentDragonEntered()) team.dragonCtrl->ApplyTreasureEffect();
  }
  _dragons[0]->specialCtrl().OnRoundStart();
  _dragons[1]->specialCtrl().OnRoundStart();
  // Unlike the treasures, the boost is applied every round, also to a dragon that stayed in.
  for (const auto& dragon : _dragons) {
    const DragonStatus::Effect& boost = dragon->status().effect(MasterEnum::StatusEffectKind::InitialBoost);
    if (boost.enabled()) dragon->specialCtrl().AddRecastRate(boost._power);
  }

  const bool leftEntered = leftTeam().IsCurrentDragonEntered();
  const bool rightEntered = rightTeam().IsCurrentDragonEntered();
  if (!leftEntered && !rightEntered) {
    // The engine's shared generator: the order and delay are presentation, outside the battle stream.
    const int32_t first = eng::Random::value() < 0.5f ? IndexLeft : IndexRight;
    // The entrances run as separate scheduler routines so that they can overlap; run in place, the
    // second could not begin until the first had landed. `first ^ 1` is the other side: 0 gives 1
    // and 1 gives 0.
    const RoutineRef a = _routineScheduler.StartRoutine(CoUpdate_Appear(first));
    co_yield BattleWaitForSeconds(eng::Random::Range(vp.BattleDragonAppearDelayMin, vp.BattleDragonAppearDelayMax),
                                  &_routineScheduler);
    const RoutineRef b = _routineScheduler.StartRoutine(CoUpdate_Appear(first ^ 1));
    while (a.IsRunning() || b.IsRunning()) co_yield Next{};
  } else if (leftEntered != rightEntered) {
    // After a break only the replacement enters, while the winner stays where it is.
    const RoutineRef a = _routineScheduler.StartRoutine(CoUpdate_Appear(leftEntered ? IndexRight : IndexLeft));
    while (a.IsRunning()) co_yield Next{};
  } else {
    // Reached when both current dragons are already in; the round then opens without an entrance.
    eng::Log::Error("両方のドラゴンが入場しないケースはありえない");
  }
  leftTeam().SetCurrentDragonEntered();
  rightTeam().SetCurrentDragonEntered();

  PlayEffect(MasterEnum::Effect::BattleRoundStart);
  co_yield BattleWaitForSeconds(_param._roundStartEffectSeconds, &_routineScheduler);
  PlaySound(MasterEnum::SoundEffect::BattleStart);
  PlayEffect(MasterEnum::Effect::BattleStart);
  co_yield BattleWaitForSeconds(vp.BattleOpeningWaitTime, &_routineScheduler);
  Referee(Anim::Battle_LAttack);
  for (BreederCtrl* breeder : {leftTeam().breederCtrl, rightTeam().breederCtrl}) {
    if (breeder != nullptr) breeder->SetBalloon(BreederCtrl::BalloonType::RoundStart);
  }
  // Zeroed after all the opening waits, so combat starts counting from 0.
  _updateTime = 0;
  ++_rounds;
  sequence(BattleSequence::InCombat);
}

// One dragon's entrance, from hidden to landed. It ends only after the landing sound and effect,
// which is what CoRoundStart waits for through the routine's reference.
BattleRoutine BattleCtrl::CoUpdate_Appear(int32_t index) {
  DragonCtrl& dragon = GetDragonCtrl(index);
  dragon.PlaySpriteAnim(Anim::Battle_Appear, false, true, 1.f);
  // An integer yield counts steps, not seconds: the animation has been running for 3 steps when
  // the dragon is shown.
  co_yield 3;
  ShowDragon(index, true);
  co_yield BattleWaitForSeconds(0.5f, &_routineScheduler);
  const MasterData::DragonRace* race = dragon.dragonData().raceData;
  if (race != nullptr) PlaySound(race->voice1());
  while (dragon.IsPlaying(Anim::Battle_Appear)) co_yield Next{};
  dragon.PlaySpriteAnim(Anim::Battle_Idle, false, true, 1.f);
  // Without race data the voice is skipped and the landing falls back to the winged sound and
  // effect.
  const bool ground = race != nullptr && race->klass() == MasterEnum::DragonClass::Ground;
  PlaySound(ground ? MasterEnum::SoundEffect::DragonLanding : MasterEnum::SoundEffect::DragonLandingWing);
  PlayEffect(ground ? MasterEnum::Effect::DragonLanding : MasterEnum::Effect::DragonLandingWing,
             BattleEvent::Place::Foot, index);
}

// Plays the end of a round by its cause: slow motion for a defeat, an extra effect for a time-up,
// neither for a retire. The winner's action is then waited out before the loser falls, so the blow
// is not cut short.
BattleRoutine BattleCtrl::CoFinishEffect() {
  const VarietyParam& vp = VarietyParam::instance();
  const int32_t winner = _roundWinnerIndex;
  const int32_t looser = _roundLooserIndex;
  if (_roundFinishCause == RoundFinishCause::Defeat) {
    // The finishing blow in slow motion; a time-up or a retire has none.
    PlaySound(MasterEnum::SoundEffect::TODOME);
    PlayEffect(MasterEnum::Effect::BattleSaturated, BattleEvent::Place::Origin, 0, true);
    _timeScale = vp.BattleTodomeTimeScale;
    // Real time, because a scaled wait would be stretched by the slow motion itself: at a scale of
    // 0.25, one second would last four. The screen effect runs unscaled for the same reason.
    co_yield BattleWaitForSecondsRealTime(vp.BattleTodomeTime, &_routineScheduler);
    Notify({BattleEvent::Kind::StopEffect, static_cast<int32_t>(MasterEnum::Effect::BattleSaturated)});
    // Must come before the scaled waits below, or they would run in slow motion too.
    UpdateTimeScaleByGameSpeed();
    PlaySound(MasterEnum::SoundEffect::Audience);
  }
  while (!GetDragonCtrl(winner).IsActionDone()) co_yield Next{};
  DragonCtrl& lost = GetDragonCtrl(looser);
  lost.PlaySpriteAnim(Anim::Battle_Dead, false, true, 1.f);
  PlayEffect(MasterEnum::Effect::DragonLanding, BattleEvent::Place::Foot, looser);
  PlaySound(MasterEnum::SoundEffect::DragonLanding);
  while (!lost.IsActionDone()) co_yield Next{};
  if (_roundFinishCause == RoundFinishCause::Timeup) {
    PlayEffect(MasterEnum::Effect::BattleTimeupEnd);
    co_yield BattleWaitForSeconds(2.5f, &_routineScheduler);
  }
  // The referee's poses go by these animation names: Battle_HAttack when the left side wins,
  // Battle_Special when the right does.
  Referee(winner == IndexLeft ? Anim::Battle_HAttack : Anim::Battle_Special);
  co_yield BattleWaitForSeconds(vp.BattleDeadMotionWaitTime, &_routineScheduler);
  // Set before the dead skill is triggered, so a phase chosen during the wait below stands. Set
  // after the wait, it would overwrite that choice. The outer loop reads it only when this routine
  // returns.
  sequence(BattleSequence::OutLooser);
  BreederCtrl* breeder = GetTeam(looser).breederCtrl;
  if (_roundFinishCause == RoundFinishCause::Defeat && breeder != nullptr) {
    breeder->CheckTriggeredDeadSkill();
    while (breeder->skillStatus() != BreederSkillStatus::None && breeder->IsRodTriggerTypeDead()) co_yield Next{};
  }
}

// Returns to the same round: `_rounds` and `_updateTime` stay as they are. The breeder's skill
// must finish first, then the flash, whose 0.3 s match the wait after it, and the healed gauge
// gets its time before combat resumes.
BattleRoutine BattleCtrl::CoRevive() {
  // The reviving breeder is the revived dragon's own: an instant rod's revive has no round loser.
  BreederCtrl* breeder = GetTeam(static_cast<int32_t>(_reviveSide)).breederCtrl;
  while (breeder != nullptr && breeder->skillStatus() != BreederSkillStatus::None) co_yield Next{};
  Notify({BattleEvent::Kind::ScreenFlash, 0, Side::Left, BattleEvent::Place::Origin, 0.3f});
  co_yield BattleWaitForSeconds(0.3f, &_routineScheduler);
  Referee(Anim::Battle_Idle);
  DragonCtrl& revived = GetDragonCtrl(_reviveSide);
  revived.PlaySpriteAnim(Anim::Battle_Idle, false, true, 1.f);
  revived.Heal(_reviveHealRate, true);
  revived.PlayHealEffect();
  co_yield BattleWaitForSeconds(VarietyParam::instance().HPGuageAnimDuration, &_routineScheduler);
  sequence(BattleSequence::InCombat);
}

BattleRoutine BattleCtrl::CoOutLooser() {
  const VarietyParam& vp = VarietyParam::instance();
  const int32_t looser = _roundLooserIndex;
  Team& lostTeam = GetTeam(looser);
  // Worked out once, before the defeat below changes the team, and used twice: the music fades out
  // over 2 s here, and the climax theme starts when the break is set.
  const bool climax = IsNextRoundClimax(looser);
  if (climax) PlayMusic(MasterEnum::BGM::None, 2.f);
  // The loser still counts as alive here, as its defeat is booked further down, hence 2: a team on
  // its last dragon gives 1 and skips the light.
  if (lostTeam.GetAliveNum() >= 2 && _roundFinishCause != RoundFinishCause::Retire) {
    // The death light ball: only when another dragon is to come.
    const Side side = static_cast<Side>(looser);
    PlayEffect(MasterEnum::Effect::BattleDeathLightBall, BattleEvent::Place::DeathLight, looser);
    co_yield BattleWaitForSeconds(vp.BattleDeathLightBallParam1, &_routineScheduler);
    PlaySound(MasterEnum::SoundEffect::BattleDeathLightIn);
    // The fade is 0.1 s shorter than the wait after it, so it is over before the dragon is hidden:
    // a parameter of 1 s gives a fade of 0.9 s.
    Notify(
        {BattleEvent::Kind::DeathLightFade, 0, side, BattleEvent::Place::Origin, vp.BattleDeathLightBallParam2 - 0.1f});
    co_yield BattleWaitForSeconds(vp.BattleDeathLightBallParam2, &_routineScheduler);
    Referee(Anim::Battle_SpecialBuff);
    ShowDragon(looser, false);
    PlaySound(MasterEnum::SoundEffect::BattleDeathLightOut);
    co_yield BattleWaitForSeconds(vp.BattleDeathLightBallParam4, &_routineScheduler);
    // Sent after the hide, so the restored tint is not seen on the fallen dragon.
    Notify({BattleEvent::Kind::DeathLightEnd, 0, side});
  }
  // Read before the defeat is booked, so the event names the fallen member even if `current`
  // moves.
  const int32_t member = lostTeam.current;
  lostTeam.DefeatCurrentDragon();
  if (_teamRule) Notify({BattleEvent::Kind::MemberDefeated, member, static_cast<Side>(looser)});
  // The battle ends when no dragon is left, or at once when the result is Lose by a retire,
  // however many remain. A retire without that result costs only the current dragon while others
  // are left.
  const bool over =
      lostTeam.GetAliveNum() == 0 || (_result == CombatResult::Lose && _roundFinishCause == RoundFinishCause::Retire);
  if (!over) {
    sequence(BattleSequence::RoundBreak);
    if (climax) PlayMusic(MasterEnum::BGM::BattleClimax, 0.f);
    co_return;
  }
  co_yield BattleWaitForSeconds(vp.BattleClearBGMPlayDelay, &_routineScheduler);
  // Run in place, so the ending's own change to the Ending phase is what stops the outer loop.
  BattleRoutine ending = CoEnding(_result == CombatResult::Win);
  while (ending.Resume()) co_yield ending.yielded();
}

// `won` chooses only the music and the closing effects. Poses follow the last round's winner and
// loser, so the winning side celebrates after a lost battle as well.
BattleRoutine BattleCtrl::CoEnding(bool won) {
  const VarietyParam& vp = VarietyParam::instance();
  const int32_t winner = _roundWinnerIndex;
  const int32_t looser = _roundLooserIndex;
  if (won) {
    PlayMusic(MasterEnum::BGM::BattleWinIntro, 0.f);
    // Queued behind the intro just started, which the loop follows; the losing music has no
    // successor.
    Notify({BattleEvent::Kind::ReservedMusic, static_cast<int32_t>(MasterEnum::BGM::BattleWinLoop)});
  } else {
    PlayMusic(MasterEnum::BGM::BattleLose, 0.f);
  }
  // Either side may be without a breeder; its pose, and for the loser the rod drop, are then left
  // out.
  if (BreederCtrl* breeder = GetTeam(winner).breederCtrl) {
    breeder->PlaySpriteAnim(Anim::Battle_Win);
    Notify({BattleEvent::Kind::BreederPose, static_cast<int32_t>(Anim::Battle_Win), static_cast<Side>(winner)});
  }
  if (BreederCtrl* breeder = GetTeam(looser).breederCtrl) {
    breeder->PlaySpriteAnim(Anim::Battle_Dead);
    Notify({BattleEvent::Kind::BreederPose, static_cast<int32_t>(Anim::Battle_Dead), static_cast<Side>(looser)});
    breeder->DropRod();
  }
  Notify({BattleEvent::Kind::LoserCollider, 0, static_cast<Side>(looser)});
  DragonCtrl& champion = GetDragonCtrl(winner);
  champion.PlaySpriteAnim(Anim::Battle_Win, false, true, 1.f);
  if (const MasterData::DragonRace* race = champion.dragonData().raceData) PlaySound(race->voice1());
  co_yield BattleWaitForSeconds(vp.BattleClearEffectPlayDelay, &_routineScheduler);
  if (won) {
    PlayEffect(MasterEnum::Effect::BattleWinEnd);
    PlaySound(MasterEnum::SoundEffect::BattleClear);
  } else {
    PlayEffect(MasterEnum::Effect::BattleLooseEnd);
  }
  sequence(BattleSequence::Ending);
}

}  // namespace Battle
