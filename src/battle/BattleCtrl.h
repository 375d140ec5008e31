#pragma once
// The hub of a battle: the start record, both teams, the operators, the fixed 16 ms tick that turns
// frame time into battle ticks, the round rule and clock, the end check and the routing at the end.
// After a set-up that preloads the enemies' effects one per frame, the battle's course runs as one
// routine on its own scheduler and tells its presentation to the subscribed views.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleEvent.h"
#include "battle/BattleSceneCaller.h"
#include "battle/BattleSequence.h"
#include "battle/BattleTrace.h"
#include "battle/BattleViewList.h"
#include "battle/DragonCtrl.h"
#include "battle/IBattleView.h"
#include "battle/PauseFlag.h"
#include "battle/RoutineScheduler.h"
#include "battle/Side.h"
#include "engine/core/ProcessStatic.h"
#include "foundation/MasterEnum/Accessory.h"
#include "foundation/MasterEnum/BGM.h"
#include "foundation/MasterEnum/DragonRace.h"
#include "foundation/MasterEnum/Effect.h"
#include "foundation/MasterEnum/SoundEffect.h"
#include "foundation/SceneName.h"
#include "savedata/Inventory.h"

class ADVResult;
class DragonData;

namespace Result {
class MatchMasterWrapper;
}

namespace Battle {

class BreederCtrl;
class HumanOperator;
class IBattleOperator;

class BattleCtrl;

class BattleCtrl {
 public:
  static constexpr int32_t TeamMaxNum = 2;
  static constexpr int32_t IndexLeft = 0;
  static constexpr int32_t IndexRight = 1;
  static constexpr int32_t DragonMaxNum = 5;
  static constexpr float kDeltaTime = 0.016f;
  // Ticks one frame may run: a stall of a few seconds does not turn into thousands of ticks at once;
  // the rest of the stall is dropped.
  static constexpr int32_t kMaxTicksPerFrame = 60;

  enum class CombatResult : int32_t { Win = 0, Lose = 1, Draw = 2 };
  enum class RoundFinishCause : int32_t { None = 0, Defeat = 1, Retire = 2, Timeup = 3 };

  class StartParam {
   public:
    std::optional<std::string> _playerCharaID;
    std::optional<std::string> _enemyCharaID;
    std::shared_ptr<Inventory::Rod> _playerRod;
    std::shared_ptr<Inventory::Rod> _enemyRod;
    std::array<MasterEnum::Accessory, 3> _playerAcces{};
    std::array<MasterEnum::Accessory, 3> _enemyAcces{};
    std::vector<std::shared_ptr<DragonData>> _playerDraonDataArray =
        std::vector<std::shared_ptr<DragonData>>(DragonMaxNum);
    std::vector<std::shared_ptr<DragonData>> _enemyDragonDataArray =
        std::vector<std::shared_ptr<DragonData>>(DragonMaxNum);
    // The match fought (arena, championship, ex-arena, event battle); none for the other callers.
    std::shared_ptr<Result::MatchMasterWrapper> _mstWrapper;
    bool _autoBattle = false;
    int32_t _randomSeed = 0;
    BattleSceneCaller _sceneCaller = BattleSceneCaller::Areana;
    Side _localPlayerSide = Side::Left;
    bool _battleRandomLog = false;
    bool _cave = false;
    std::shared_ptr<ADVResult> _caveADVResult;
    bool _teamBattle = false;
    bool _skipResult = false;
    // Scaled seconds the round-start effect plays, which the round start waits for; the battle scene
    // takes it from the effect (0 plays no wait).
    float _roundStartEffectSeconds = 0.f;

    // The left side from the save: the current dragon itself, the equipped rod, auto battle, the
    // breeder's look and accessories.
    void SetPlayerByGameData();
    void SetPlayerAcce(MasterEnum::Accessory head, MasterEnum::Accessory body, MasterEnum::Accessory side);
    void SetEnemyAcce(MasterEnum::Accessory head, MasterEnum::Accessory body, MasterEnum::Accessory side);
    int32_t GetActuallyPlayerDragonNum() const;
    int32_t GetActuallyEnemyDragonNum() const;
    void Clear();
  };

  class Team {
   public:
    enum class AIOverrideType : int32_t { DontOverride = 0, Personality = 1, Zero = 2 };
    struct DragonStatus {
      bool _alive = true;
      bool _entered = false;
    };

    Side side = Side::Left;
    AIOverrideType aiOverrideType = AIOverrideType::DontOverride;
    DragonCtrl* dragonCtrl = nullptr;
    BreederCtrl* breederCtrl = nullptr;
    int32_t current = 0;
    int32_t memberNum = 0;

    void SetDragonArray(const std::vector<std::shared_ptr<DragonData>>& array);
    void InitializeDragon(DragonCtrl* enemy);
    void SetNextDragon();
    int32_t GetAliveNum() const;
    bool IsAlive(int32_t index) const;
    void SetDefeat(int32_t index);
    void DefeatCurrentDragon() { SetDefeat(current); }
    bool IsCurrentDragonEntered() const;
    void SetCurrentDragonEntered();
    const std::shared_ptr<DragonData>& dragonData(int32_t index) const;

   private:
    std::vector<std::shared_ptr<DragonData>> _dragonDataArray;
    std::vector<DragonStatus> _dragonStatusArray;
  };

  class RoundTime {
   public:
    void Reset(int32_t roundCount);
    void ForceSetTime(float t);
    void Update(float dt);
    float time() const { return _time; }

   private:
    float _time = 0.f;
  };

  // A start record that cannot be fought is refused with this reason.
  static std::optional<std::string> Validate(const StartParam& param);

  static StartParam& startParam() { return *_startParam; }
  static BattleCtrl* instance() { return *_instance; }
  static RoutineScheduler* routineScheduler();
  static int32_t LastMaxGaveDamage() { return *_lastMaxGaveDamage; }
  static void LastMaxGaveDamage(int32_t v) { *_lastMaxGaveDamage = v; }

  // Builds the battle from the start record: seed (written back when it was 0), teams, operators,
  // rule; the course starts with the first tick.
  BattleCtrl();
  ~BattleCtrl();
  BattleCtrl(const BattleCtrl&) = delete;
  BattleCtrl& operator=(const BattleCtrl&) = delete;

  // One frame of scaled time (seconds): its whole milliseconds go into the accumulator, and every
  // 16 of them run a tick (at most kMaxTicksPerFrame). Nothing runs while paused or once ended.
  void FrameUpdate(float scaledFrameSeconds);
  void Tick(float scaledDeltaTime, float timeScale);

  void OnClickGameSpeedButton();
  void UpdateTimeScaleByGameSpeed();
  float timeScale() const { return _timeScale; }
  int32_t selectedGameSpeed() const { return _selectedGameSpeed; }
  void SetPause(PauseFlag flag, bool on);
  bool pause() const { return _pauseFlag != PauseFlag::None; }
  // The pause button: only in combat and while nothing else pauses. Stops the ticks (time scale 0);
  // false when it did nothing.
  bool OnClickPauseButton();
  // The pause dialog's end: the ticks go on at the speed setting.
  void ResumeFromPause();
  // The retire confirmation: the end check runs at once and the player's side loses the round.
  void Retire();
  // The player's rod burst button.
  void OnClickRodBurstButton();

  void CheckBattleEnd();
  void StartReviveSequence(Side side, float healRate);
  // Writes the outcome into the start record of the scene that follows (and a cave's result into its
  // adventure result) and gives that scene.
  SceneName GotoNextScene();
  // Where the ending routed to (set once the battle has ended).
  SceneName nextScene() const { return _nextScene; }

  // Views hear the fight and the course's presentation through their one channel; they never change
  // the fight. A view added twice is told once.
  void AddView(IBattleView* view) { _views.Add(view); }
  void RemoveView(IBattleView* view) { _views.Remove(view); }
  // Every subscribed view as one; none while nothing is subscribed (a headless run).
  IBattleView* view() { return _views.empty() ? nullptr : &_views; }
  void Notify(const BattleEvent& event);
  void PlaySound(MasterEnum::SoundEffect se);
  void PlayEffect(MasterEnum::Effect effect, BattleEvent::Place place = BattleEvent::Place::Origin, int32_t index = 0,
                  bool unscaled = false);
  // A critical hit's sound, flash and camera shake.
  void PlayCriticalHit();
  bool IsDragonVisible(int32_t index) const { return _dragonVisible[static_cast<size_t>(index & 1)]; }
  // The normal rule's round number from 0: the dragons defeated on both sides.
  int32_t GetCurrentRound() const;
  bool teamRule() const { return _teamRule; }
  // A battle of the game's own (not of the harness scenes): it counts in the game record and raises
  // the damage records.
  bool countsInRecords() const;
  // The effect paths the set-up went through, and whether the course has begun.
  const std::vector<std::string>& preloadedEffects() const { return _preloadedEffects; }
  bool sequenceStarted() const { return _sequenceStarted; }

  Team& GetTeam(int32_t index);
  const Team& team(int32_t index) const { return _teams[static_cast<size_t>(index & 1)]; }
  Team& leftTeam() { return _teams[0]; }
  Team& rightTeam() { return _teams[1]; }
  DragonCtrl& GetDragonCtrl(int32_t index) { return *_dragons[static_cast<size_t>(index & 1)]; }
  DragonCtrl& GetDragonCtrl(Side side) { return GetDragonCtrl(static_cast<int32_t>(side)); }
  const DragonCtrl& GetDragonCtrl(int32_t index) const { return *_dragons[static_cast<size_t>(index & 1)]; }
  BreederCtrl* GetBreederCtrl(int32_t index) { return _teams[static_cast<size_t>(index & 1)].breederCtrl; }
  const BreederCtrl* GetBreederCtrl(int32_t index) const { return _teams[static_cast<size_t>(index & 1)].breederCtrl; }
  HumanOperator* humanOperator() const { return _humanOperator; }
  // The sprite animations of a race, loaded when the battle was built; none without an asset.
  const SpriteAnim::SpriteData* SpriteDataOf(MasterEnum::DragonRace race) const;

  float deltaTime() const { return _deltaTime; }
  BattleSequence sequence() const { return _sequence; }
  void sequence(BattleSequence s);
  bool inCombat() const { return _sequence == BattleSequence::InCombat; }
  bool inReviveSequence() const { return _sequence == BattleSequence::Revive; }
  bool ended() const { return _ended; }
  RoutineScheduler& scheduler() { return _routineScheduler; }
  const RoundTime& roundTime() const { return _roundTime; }
  void ForceSetRoundTime(float t) { _roundTime.ForceSetTime(t); }
  int32_t roundWinnerIndex() const { return _roundWinnerIndex; }
  int32_t roundLooserIndex() const { return _roundLooserIndex; }
  CombatResult result() const { return _result; }
  RoundFinishCause roundFinishCause() const { return _roundFinishCause; }
  bool IsAnyDragonDead();
  bool IsAnyDragonActioning();
  bool IsAnyBreederSkillProcessing() const;
  bool IsAnyRodBurstProcessing() const;
  void ResetUpdateTime() { _updateTime = 0; }
  int32_t updateTime() const { return _updateTime; }
  // The rule's view of the rounds.
  bool IsClimax();
  bool IsNextRoundClimax(int32_t looser);

  // Counters a replay compares.
  int64_t tickCount() const { return _tickCount; }
  int64_t combatTickCount() const { return _combatTickCount; }
  int64_t stoppedTickCount() const { return _stoppedTickCount; }
  int32_t rounds() const { return _rounds; }

  BattleTrace trace;
  bool TimeProgressStopped = false;

 private:
  // One item of the set-up per frame; the course starts after the last.
  void StepSetup();
  void PreloadEffect(const std::string& path);
  BattleRoutine CoSequenceUpdate();
  BattleRoutine CoUpdate_Appear(int32_t index);
  BattleRoutine CoRoundStart();
  BattleRoutine CoFinishEffect();
  BattleRoutine CoOutLooser();
  BattleRoutine CoRevive();
  BattleRoutine CoEnding(bool won);
  void FinishRound(int32_t winner, int32_t looser);
  void TraceLine(const char* text);
  void PlayMusic(MasterEnum::BGM bgm, float fade);
  void ShowDragon(int32_t index, bool shown);
  void Referee(SpriteAnim::AnimationName anim);

  static eng::ProcessStatic<StartParam> _startParam;
  static eng::ProcessStatic<BattleCtrl*> _instance;
  static eng::ProcessStatic<int32_t> _lastMaxGaveDamage;

  StartParam& _param;
  std::array<Team, TeamMaxNum> _teams;
  std::array<std::unique_ptr<DragonCtrl>, TeamMaxNum> _dragons;
  std::array<std::unique_ptr<BreederCtrl>, TeamMaxNum> _breeders;
  std::array<std::unique_ptr<IBattleOperator>, TeamMaxNum> _operators;
  std::vector<std::pair<MasterEnum::DragonRace, const SpriteAnim::SpriteData*>> _spriteData;
  HumanOperator* _humanOperator = nullptr;
  RoutineScheduler _routineScheduler;
  float _deltaTime = kDeltaTime;
  int32_t _updateTime = 0;
  BattleSequence _sequence = BattleSequence::Initial;
  int32_t _roundWinnerIndex = -1;
  int32_t _roundLooserIndex = -1;
  CombatResult _result = CombatResult::Lose;
  RoundFinishCause _roundFinishCause = RoundFinishCause::None;
  PauseFlag _pauseFlag = PauseFlag::None;
  Side _reviveSide = Side::Left;
  float _reviveHealRate = 0.f;
  int32_t _selectedGameSpeed = 0;
  float _timeScale = 1.f;
  bool _teamRule = false;
  RoundTime _roundTime;
  bool _started = false;
  bool _ended = false;
  int64_t _tickCount = 0;
  int64_t _combatTickCount = 0;
  int64_t _stoppedTickCount = 0;
  int32_t _rounds = 0;
  int32_t _setupDragon = 0;
  int32_t _setupSlot = -1;
  bool _sequenceStarted = false;
  std::vector<std::string> _preloadedEffects;
  std::array<bool, TeamMaxNum> _dragonVisible{};
  BattleViewList _views;
  SceneName _nextScene = SceneName::None;
};

}  // namespace Battle
