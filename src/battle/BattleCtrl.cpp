/*
 * Runs one battle from a start record to the choice of the scene that follows. The constructor
 * builds both teams, their dragons, breeders and operators from the record, which it holds by
 * reference, so the record must be filled beforehand and outlive the fight. Frame time is then cut
 * into fixed ticks; each one advances the routines, the breeders and the dragons, checks for the
 * end of the round and finally tells the views. A round ends by defeat, retirement or time, and
 * the check only records winner and loser and changes the phase. That phase steers the rest: the
 * end check and the round clock work in combat only.
 */
#include "battle/BattleCtrl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "adventure/WorldStartParam.h"
#include "arena/AreanaStartParam.h"
#include "arena/ResultStartParam.h"
#include "battle/AIOperator.h"
#include "battle/BattleWaitForSeconds.h"
#include "battle/BreederCtrl.h"
#include "battle/HumanOperator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/sys/DateTime.h"
#include "foundation/AppPath.h"
#include "foundation/BattleRandom.h"
#include "foundation/VarietyParam.h"
#include "masterdata/DragonPersonality.h"
#include "masterdata/Rod.h"
#include "savedata/ADVResult.h"
#include "savedata/BreederData.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"
#include "savedata/RecordData.h"

namespace Battle {

eng::ProcessStatic<BattleCtrl::StartParam> BattleCtrl::_startParam{};
eng::ProcessStatic<BattleCtrl*> BattleCtrl::_instance{nullptr};
eng::ProcessStatic<int32_t> BattleCtrl::_lastMaxGaveDamage{0};

namespace {
// Counts up to the first empty slot, so dragons must be packed to the front: {A, null, B} gives 1
// and B never fights. With no empty slot the whole length is the count.
int32_t CountBeforeEmpty(const std::vector<std::shared_ptr<DragonData>>& array) {
  const auto it = std::find(array.begin(), array.end(), nullptr);
  return static_cast<int32_t>(it - array.begin());
}

// Rounds down to whole percent, so close values can tie: 449 of 900 HP is 49.9 and gives 49. A
// maximum of 0 gives 0 instead of a division by zero.
int32_t HPPercent(const DragonStatus& s) {
  const float p = s.MaxHP() > 0.f ? s.HP() / s.MaxHP() * 100.f : 0.f;
  return static_cast<int32_t>(std::floor(p));
}

}  // namespace

// ---- StartParam ----

void BattleCtrl::StartParam::SetPlayerByGameData() {
  // Without a loaded game the record stays as it was. With a game but no breeder data, the male
  // look is used, the rod is cleared and the accessories are left alone. Only dragon slot 0 is
  // written, so later slots keep their earlier content.
  auto game = GameData::current();
  if (game == nullptr) return;
  const Sex sex = game->breederData != nullptr ? game->breederData->sex : Sex::Male;
  _playerCharaID = AppPath::ShortFilename_PlayerCharaSPA(sex);
  _playerDraonDataArray[0] = game->currentDragon;
  _playerRod = game->breederData != nullptr ? game->breederData->equipRod : nullptr;
  _autoBattle = game->autoBattle;
  if (game->breederData != nullptr) {
    const auto& acces = sex == Sex::Male ? game->breederData->boyEquipAcces : game->breederData->girlEquipAcces;
    for (size_t i = 0; i < _playerAcces.size() && i < acces.size(); ++i) _playerAcces[i] = acces[i];
  }
}

void BattleCtrl::StartParam::SetPlayerAcce(MasterEnum::Accessory head, MasterEnum::Accessory body,
                                           MasterEnum::Accessory side) {
  _playerAcces = {head, body, side};
}

void BattleCtrl::StartParam::SetEnemyAcce(MasterEnum::Accessory head, MasterEnum::Accessory body,
                                          MasterEnum::Accessory side) {
  _enemyAcces = {head, body, side};
}

int32_t BattleCtrl::StartParam::GetActuallyPlayerDragonNum() const {
  return CountBeforeEmpty(_playerDraonDataArray);
}
int32_t BattleCtrl::StartParam::GetActuallyEnemyDragonNum() const {
  return CountBeforeEmpty(_enemyDragonDataArray);
}

// Assigning a fresh record restores every default and drops the shared dragons, rods and match. A
// living battle refers to this same record, so clearing it also changes what that battle reads.
void BattleCtrl::StartParam::Clear() {
  *this = StartParam();
}

// Gives the first reason found, or nothing when the record can be fought. Only dragons before the
// first empty slot are looked at, and a side without a rod is accepted, since it simply gets no
// breeder.
std::optional<std::string> BattleCtrl::Validate(const StartParam& p) {
  if (p.GetActuallyPlayerDragonNum() == 0) return std::string("the left side has no dragon");
  if (p.GetActuallyEnemyDragonNum() == 0) return std::string("the right side has no dragon");
  for (const auto* array : {&p._playerDraonDataArray, &p._enemyDragonDataArray}) {
    for (int32_t i = 0; i < CountBeforeEmpty(*array); ++i) {
      if ((*array)[static_cast<size_t>(i)]->raceData == nullptr) return std::string("a dragon has an unknown race");
    }
  }
  for (const auto* rod : {&p._playerRod, &p._enemyRod}) {
    if (*rod != nullptr && (*rod)->mstRod() == nullptr) return std::string("a rod has an unknown id");
  }
  return std::nullopt;
}

// ---- Team ----

void BattleCtrl::Team::SetDragonArray(const std::vector<std::shared_ptr<DragonData>>& array) {
  _dragonDataArray = array;
  current = 0;
  // The cap keeps a longer array from fielding more than five: seven packed dragons give 5
  // members. The status list has exactly one entry per member, which is what the index checks
  // against memberNum rely on.
  memberNum = std::min(CountBeforeEmpty(array), DragonMaxNum);
  _dragonStatusArray.assign(static_cast<size_t>(memberNum), DragonStatus{});
}

// Needs dragonCtrl and aiOverrideType set first. The chosen AI set is written into the shared
// dragon record itself, before Initialize receives it, so every holder of that record sees the
// change; DontOverride leaves the dragon's own value.
void BattleCtrl::Team::InitializeDragon(DragonCtrl* enemy) {
  const std::shared_ptr<DragonData>& d = dragonData(current);
  if (aiOverrideType == AIOverrideType::Personality) {
    d->aiSetID = d->personalityData != nullptr ? d->personalityData->aiSetID() : 0;
  } else if (aiOverrideType == AIOverrideType::Zero) {
    d->aiSetID = 0;
  }
  dragonCtrl->Initialize(d, enemy, side);
}

void BattleCtrl::Team::SetNextDragon() {
  // Stops at the last member: with 3 members the index goes 0, 1, 2 and then stays 2. Whether a
  // further dragon can still fight has to be asked through GetAliveNum or IsAlive.
  current = std::min(current + 1, memberNum - 1);
  dragonCtrl->ResetDragon(dragonData(current));
}

int32_t BattleCtrl::Team::GetAliveNum() const {
  return static_cast<int32_t>(std::count_if(_dragonStatusArray.begin(), _dragonStatusArray.end(),
                                            [](const DragonStatus& s) { return s._alive; }));
}

// An index outside the team counts as not alive, so callers may ask about a slot that has no
// dragon.
bool BattleCtrl::Team::IsAlive(int32_t index) const {
  return index >= 0 && index < memberNum && _dragonStatusArray[static_cast<size_t>(index)]._alive;
}

void BattleCtrl::Team::SetDefeat(int32_t index) {
  if (index >= 0 && index < memberNum) _dragonStatusArray[static_cast<size_t>(index)]._alive = false;
}

bool BattleCtrl::Team::IsCurrentDragonEntered() const {
  return current < memberNum && _dragonStatusArray[static_cast<size_t>(current)]._entered;
}

void BattleCtrl::Team::SetCurrentDragonEntered() {
  if (current < memberNum) _dragonStatusArray[static_cast<size_t>(current)]._entered = true;
}

const std::shared_ptr<DragonData>& BattleCtrl::Team::dragonData(int32_t index) const {
  // The index is pulled into the team's range, so 7 in a team of 3 gives member 2. The reference
  // points into the team's own array and holds until SetDragonArray replaces it.
  return _dragonDataArray[static_cast<size_t>(std::clamp(index, 0, std::max(memberNum - 1, 0)))];
}

// ---- RoundTime ----

void BattleCtrl::RoundTime::Reset(int32_t roundCount) {
  // One clock covers several rounds: a count of 3 starts it at three times the limit.
  _time = VarietyParam::instance().RoundTimeLimit * static_cast<float>(roundCount);
}
void BattleCtrl::RoundTime::ForceSetTime(float t) {
  _time = std::max(t, 0.f);
}
void BattleCtrl::RoundTime::Update(float dt) {
  // Stops at exactly 0, so the end check can treat anything not above 0 as time up.
  _time = std::max(_time - dt, 0.f);
}

// ---- Controller ----

RoutineScheduler* BattleCtrl::routineScheduler() {
  BattleCtrl* battle = instance();
  return battle != nullptr ? &battle->_routineScheduler : nullptr;
}

// _param is bound to the static record, not copied from it, so writes to it here stay visible to
// whoever reads startParam().
BattleCtrl::BattleCtrl() : _param(*_startParam) {
  *_instance = this;
  _teams[0].side = Side::Left;
  _teams[1].side = Side::Right;
  UpdateTimeScaleByGameSpeed();

  // 0 means no seed was given. The low 32 bits of the clock's ticks then serve as one, stored in
  // the record so that the same fight can be run again.
  if (_param._randomSeed == 0) {
    _param._randomSeed = static_cast<int32_t>(static_cast<uint32_t>(eng::sys::DateTime::Now().Ticks()));
  }
  // Seeding comes before the dragons, breeders and operators are built, so whatever they draw
  // already belongs to this seed's sequence.
  BattleRandom::Initialize(_param._randomSeed, 0, _param._battleRandomLog);
  eng::Log::Info("BattleRandom seed: " + std::to_string(_param._randomSeed));

  // Both dragon controllers must exist before the next loop, because each breeder is given a
  // pointer to the one on its own side.
  for (int32_t i = 0; i < TeamMaxNum; ++i) {
    _dragons[static_cast<size_t>(i)] = std::make_unique<DragonCtrl>(this);
    _teams[static_cast<size_t>(i)].dragonCtrl = _dragons[static_cast<size_t>(i)].get();
  }
  const std::shared_ptr<Inventory::Rod>* rods[2] = {&_param._playerRod, &_param._enemyRod};
  const std::optional<std::string>* charas[2] = {&_param._playerCharaID, &_param._enemyCharaID};
  const std::array<MasterEnum::Accessory, 3>* acces[2] = {&_param._playerAcces, &_param._enemyAcces};
  for (int32_t i = 0; i < TeamMaxNum; ++i) {
    // A side without a rod has no breeder and its pointer stays null, which is why later uses test
    // for null first.
    if (*rods[i] == nullptr) continue;
    _breeders[static_cast<size_t>(i)] =
        std::make_unique<BreederCtrl>(*charas[i], *rods[i], *acces[i], _dragons[static_cast<size_t>(i)].get());
    _teams[static_cast<size_t>(i)].breederCtrl = _breeders[static_cast<size_t>(i)].get();
  }
  // Only the left breeder can get a rod burst, and never in PvP; its time comes from the inventory
  // of the loaded game.
  if (auto game = GameData::current(); _param._sceneCaller != BattleSceneCaller::PvP && _breeders[0] != nullptr &&
                                       game != nullptr && game->IsEnabledRodBurst() && game->inventory != nullptr) {
    _breeders[0]->InitializeRodBurst(game->inventory->CalculateRodBurstTime());
  }

  leftTeam().SetDragonArray(_param._playerDraonDataArray);
  rightTeam().SetDragonArray(_param._enemyDragonDataArray);
  // Every dragon's animations now, so that an entrance later in the battle loads nothing.
  for (const Team& team : _teams) {
    for (int32_t i = 0; i < team.memberNum; ++i) {
      const MasterEnum::DragonRace race = team.dragonData(i)->race;
      // A race already loaded is skipped, so two dragons of one race share a single entry.
      if (SpriteDataOf(race) != nullptr) continue;
      _spriteData.emplace_back(
          race, eng::Resources::Load<SpriteAnim::SpriteData>(AppPath::LoadPath_DragonSPA(static_cast<int32_t>(race))));
    }
  }

  if (_param._autoBattle) {
    _operators[0] = std::make_unique<AIOperator>(AIOperator::Mode::Smart);
  } else {
    auto human = std::make_unique<HumanOperator>();
    // The plain pointer is taken before ownership moves into _operators, which keeps the object
    // alive. It stays null in auto battle, so humanOperator() can give null.
    _humanOperator = human.get();
    _operators[0] = std::move(human);
  }
  _operators[1] = std::make_unique<AIOperator>(
      _param._sceneCaller == BattleSceneCaller::PvP ? AIOperator::Mode::Smart : AIOperator::Mode::Normal);
  // Operators and AI override types are set before InitializeDragon, which reads the override type
  // to choose the AI set.
  _dragons[0]->battleOperator = _operators[0].get();
  _dragons[1]->battleOperator = _operators[1].get();
  leftTeam().aiOverrideType = _param._autoBattle ? Team::AIOverrideType::Personality : Team::AIOverrideType::Zero;
  rightTeam().aiOverrideType = Team::AIOverrideType::DontOverride;
  leftTeam().InitializeDragon(_dragons[1].get());
  rightTeam().InitializeDragon(_dragons[0].get());
  GetDragonCtrl(_param._localPlayerSide).isLocalPlayer = true;

  _teamRule = _param._teamBattle;
  // The team rule gets time for one round. Otherwise the clock starts with one limit per
  // right-side dragon, so the right team must already be set: 3 opponents give three limits.
  _roundTime.Reset(_teamRule ? 1 : rightTeam().memberNum);

  // Counted when the battle is built, so a fight that is later retired or lost counts as well.
  if (countsInRecords()) {
    if (auto game = GameData::current(); game != nullptr && game->recordData != nullptr) {
      game->recordData->battleNum += 1;
      if (_param._sceneCaller == BattleSceneCaller::PvP) game->recordData->PvPNum += 1;
    }
  }
  // The largest damage is kept in a static that outlives the battle, so it must start from 0 here.
  LastMaxGaveDamage(0);
}

BattleCtrl::~BattleCtrl() {
  // The views may be gone before the battle (the program quitting): a battle taken down tells no one.
  _views.Clear();
  // The routines are stopped in the destructor's body, while the dragons and breeders they may use
  // still exist.
  _dragons[0]->StopActionRoutine();
  _dragons[1]->StopActionRoutine();
  _routineScheduler.StopAllRoutines();
  // A new battle may have been built before this one goes; the instance then points to the new one
  // and must not be cleared.
  if (*_instance == this) *_instance = nullptr;
}

void BattleCtrl::FrameUpdate(float scaledFrameSeconds) {
  if (!_sequenceStarted) StepSetup();
  // This stands before the pause test, so the breeders get their frame update even while the
  // battle is paused or has ended.
  for (auto& breeder : _breeders) {
    if (breeder != nullptr) breeder->FrameUpdate(scaledFrameSeconds);
  }
  if (_ended || pause()) return;
  // Whole milliseconds; a negative, NaN or huge frame adds nothing beyond the backlog ceiling (1 s).
  constexpr float kBacklogMax = 1015.f;
  // Fractions of a millisecond are dropped, and what is short of a tick waits for the next frame:
  // 0.0334 s from an empty backlog adds 33, runs two ticks and leaves 1.
  const float ms = std::trunc(scaledFrameSeconds * 1000.f);
  if (ms > 0.f) _updateTime = static_cast<int32_t>(std::min(static_cast<float>(_updateTime) + ms, kBacklogMax));
  int32_t ticks = 0;
  // Pause and end are tested again before each tick, since a tick can bring about either. A full
  // backlog of 1015 runs 60 ticks, takes off 960 and carries 55 over.
  while (_updateTime > 15 && ticks < kMaxTicksPerFrame && !_ended && !pause()) {
    _updateTime -= 16;
    Tick(kDeltaTime, _timeScale);
    ++ticks;
  }
}

void BattleCtrl::Tick(float scaledDeltaTime, float timeScale) {
  _deltaTime = scaledDeltaTime;
  const float tiny = std::max(1e-6f * std::fabs(timeScale), 8.f * std::numeric_limits<float>::denorm_min());
  // Routines get both clocks: at time scale 2, a scaled 0.016 s is 0.008 s unscaled. A scale of
  // practically 0 gives 0 here, which avoids dividing by zero.
  const float unscaled = std::fabs(timeScale) < tiny ? 0.f : scaledDeltaTime / timeScale;
  ++_tickCount;
  // The phase is read before the routines run, so a tick in which they switch to combat is not yet
  // counted as a combat tick.
  if (inCombat()) ++_combatTickCount;
  if (inCombat() && TimeProgressStopped) ++_stoppedTickCount;
  _routineScheduler.UpdateAllRoutines(unscaled, timeScale);
  for (auto& breeder : _breeders) {
    if (breeder != nullptr) breeder->Tick(_deltaTime);
  }
  _dragons[0]->Tick(_deltaTime);
  _dragons[1]->Tick(_deltaTime);
  // The check comes after both dragons have moved, so it sees this tick's damage, and the views
  // come last, so they see its outcome.
  CheckBattleEnd();
  _views.OnTick(*this);
}

void BattleCtrl::UpdateTimeScaleByGameSpeed() {
  const auto& speeds = VarietyParam::instance().BattleGameSpeedArray;
  _timeScale = speeds.empty() ? 1.f : speeds[static_cast<size_t>(_selectedGameSpeed) % speeds.size()];
  // Emptying the backlog keeps milliseconds gathered at the old speed, or before a pause, from
  // running as ticks at the new one.
  _updateTime = 0;
}

void BattleCtrl::OnClickGameSpeedButton() {
  const auto& speeds = VarietyParam::instance().BattleGameSpeedArray;
  const int32_t n = std::max(static_cast<int32_t>(speeds.size()), 1);
  // Wraps around: three speeds go 0, 1, 2, 0. An empty list counts as one entry, so the index
  // stays 0 and the scale 1.
  _selectedGameSpeed = (_selectedGameSpeed + 1) % n;
  UpdateTimeScaleByGameSpeed();
  eng::Log::Info("GameSpeed Changed -> " + std::to_string(_timeScale));
}

void BattleCtrl::SetPause(PauseFlag flag, bool on) {
  const bool was = pause();
  _pauseFlag = on ? (_pauseFlag | flag) : (_pauseFlag & ~flag);
  // Pauses overlap as flags, and the speed returns only when the last one is cleared. With two
  // set, clearing one leaves the battle paused.
  if (was && !pause()) UpdateTimeScaleByGameSpeed();
}

bool BattleCtrl::OnClickPauseButton() {
  if (!inCombat() || pause()) return false;
  SetPause(PauseFlag::PauseButton, true);
  _timeScale = 0.f;
  return true;
}

void BattleCtrl::ResumeFromPause() {
  SetPause(PauseFlag::PauseButton, false);
}

void BattleCtrl::Retire() {
  // The cause is set first because the check reads it. Outside combat the check returns at once
  // and the cause stays, so the first check in combat that still finds it ends the round.
  _roundFinishCause = RoundFinishCause::Retire;
  CheckBattleEnd();
}

void BattleCtrl::OnClickRodBurstButton() {
  if (BreederCtrl* breeder = GetBreederCtrl(IndexLeft)) breeder->OnClickRodBurst();
}

BattleCtrl::Team& BattleCtrl::GetTeam(int32_t index) {
  if (index < 0 || index >= TeamMaxNum) {
    eng::Log::Error("GetTeam index out of range: " + std::to_string(index));
    index = std::clamp(index, 0, TeamMaxNum - 1);
  }
  return _teams[static_cast<size_t>(index)];
}

void BattleCtrl::sequence(BattleSequence s) {
  // Setting the phase already held does nothing, so the trace shows real changes only.
  if (_sequence == s) return;
  _sequence = s;
  if (trace.enabled) trace.Add(static_cast<int32_t>(_tickCount), "phase " + std::to_string(static_cast<int32_t>(s)));
}

const SpriteAnim::SpriteData* BattleCtrl::SpriteDataOf(MasterEnum::DragonRace race) const {
  for (const auto& [r, data] : _spriteData) {
    if (r == race) return data;
  }
  return nullptr;
}

bool BattleCtrl::IsAnyDragonDead() {
  return !_dragons[0]->isAlive() || !_dragons[1]->isAlive();
}
bool BattleCtrl::IsAnyDragonActioning() {
  return !_dragons[0]->IsActionDone() || !_dragons[1]->IsActionDone();
}

bool BattleCtrl::IsAnyBreederSkillProcessing() const {
  return std::any_of(_breeders.begin(), _breeders.end(),
                     [](const auto& b) { return b != nullptr && b->skillStatus() == BreederSkillStatus::Processing; });
}

bool BattleCtrl::IsAnyRodBurstProcessing() const {
  return std::any_of(_breeders.begin(), _breeders.end(),
                     [](const auto& b) { return b != nullptr && b->IsRodBurstProcessing(); });
}

bool BattleCtrl::IsClimax() {
  if (!_teamRule) return rightTeam().GetAliveNum() == 1;
  const int32_t opponent = _param._localPlayerSide == Side::Left ? IndexRight : IndexLeft;
  return GetTeam(opponent).GetAliveNum() == 1;
}

// Must be asked before the loser is marked as defeated, as it is still counted: 2 alive means one
// remains for the next round. Under the team rule only a loss by the local player's opponent can
// lead to the climax.
bool BattleCtrl::IsNextRoundClimax(int32_t looser) {
  if (_teamRule) {
    const int32_t opponent = _param._localPlayerSide == Side::Left ? IndexRight : IndexLeft;
    if (looser != opponent) return false;
  }
  return GetTeam(looser).GetAliveNum() == 2;
}

void BattleCtrl::TraceLine(const char* text) {
  eng::Log::Info(text);
  if (trace.enabled) trace.Add(static_cast<int32_t>(_tickCount), text);
}

void BattleCtrl::CheckBattleEnd() {
  if (!inCombat()) return;
  if (_roundFinishCause == RoundFinishCause::Retire) {
    TraceLine("[CheckBattleEnd] Player Retired");
    FinishRound(IndexRight, IndexLeft);
    return;
  }
  // The left side is tested first, so if both dragons reach 0 HP in the same tick, the right side
  // wins.
  if (_dragons[0]->status().HP() == 0.f) {
    TraceLine("[CheckBattleEnd] Player Dead");
    FinishRound(IndexRight, IndexLeft);
    _roundFinishCause = RoundFinishCause::Defeat;
    return;
  }
  if (_dragons[1]->status().HP() == 0.f) {
    TraceLine("[CheckBattleEnd] Enemy Dead");
    FinishRound(IndexLeft, IndexRight);
    _roundFinishCause = RoundFinishCause::Defeat;
    return;
  }
  // Stopped time freezes only the clock; retirement and defeat above still end the round.
  if (TimeProgressStopped) return;
  _roundTime.Update(_deltaTime);
  if (_roundTime.time() > 0.f) return;
  _roundFinishCause = RoundFinishCause::Timeup;
  const BattleSceneCaller caller = _param._sceneCaller;
  // These callers compare the sides when time runs out: first whole HP percent, then damage
  // received in the round. 50.9 and 50.1 percent both give 50, so the side that took less damage
  // wins. For other callers the left side loses.
  if (caller == BattleSceneCaller::PvP || caller == BattleSceneCaller::BattlePrepare ||
      caller == BattleSceneCaller::AutoBattlePrepare) {
    const int32_t left = HPPercent(_dragons[0]->status());
    const int32_t right = HPPercent(_dragons[1]->status());
    if (left != right) {
      TraceLine(left > right ? "[CheckBattleEnd] Time is up. Left Win" : "[CheckBattleEnd] Time is up. Right Win");
      left > right ? FinishRound(IndexLeft, IndexRight) : FinishRound(IndexRight, IndexLeft);
      return;
    }
    const int32_t leftDamage = _dragons[0]->roundReceivedDamage;
    const int32_t rightDamage = _dragons[1]->roundReceivedDamage;
    if (leftDamage != rightDamage) {
      TraceLine(leftDamage < rightDamage ? "[CheckBattleEnd] Smaller receive damage. Left Win"
                                         : "[CheckBattleEnd] Smaller receive damage. Right Win");
      leftDamage < rightDamage ? FinishRound(IndexLeft, IndexRight) : FinishRound(IndexRight, IndexLeft);
      return;
    }
    // An exact tie: the left side takes it, as the finish and the routing expect a loser.
    TraceLine("[CheckBattleEnd] Time is up. Even and Draw");
    FinishRound(IndexLeft, IndexRight);
    return;
  }
  TraceLine("[CheckBattleEnd] Time is up. Even and Player Lose");
  FinishRound(IndexRight, IndexLeft);
}

bool BattleCtrl::countsInRecords() const {
  const BattleSceneCaller caller = _param._sceneCaller;
  return caller == BattleSceneCaller::Areana || caller == BattleSceneCaller::PvP ||
         caller == BattleSceneCaller::Event || caller == BattleSceneCaller::ADV;
}

void BattleCtrl::FinishRound(int32_t winner, int32_t looser) {
  if (looser >= 0) _dragons[static_cast<size_t>(looser)]->StopActionRoutine();
  // Outside PvP the player is on the left, so a left win is a win. In PvP the result is seen from
  // the local side: with the local player on the right, a left win is a loss.
  if (_param._sceneCaller != BattleSceneCaller::PvP) {
    _result = winner == IndexLeft ? CombatResult::Win : CombatResult::Lose;
  } else {
    _result = winner == static_cast<int32_t>(_param._localPlayerSide) ? CombatResult::Win : CombatResult::Lose;
  }
  _roundWinnerIndex = winner;
  _roundLooserIndex = looser;
  // Leaving the combat phase comes last, once winner, loser and result are stored. It also keeps
  // later checks from ending the same round twice.
  sequence(BattleSequence::FinishEffect);
}

void BattleCtrl::StartReviveSequence(Side side, float healRate) {
  eng::Log::Info(std::string("StartReviveSequence reviveSide:") + (side == Side::Left ? "Left" : "Right"));
  // Side and heal rate are stored before the phase changes, so whatever reacts to the revive phase
  // finds them set. While it lasts, the end check does nothing and the round clock stands still.
  _reviveSide = side;
  _reviveHealRate = healRate;
  sequence(BattleSequence::Revive);
}

SceneName BattleCtrl::GotoNextScene() {
  const bool won = _result == CombatResult::Win;
  switch (_param._sceneCaller) {
    case BattleSceneCaller::ADV:
      if (_param._caveADVResult != nullptr) {
        _param._caveADVResult->caveBattleResult =
            won ? ADVResult::CaveBattleResult::Win : ADVResult::CaveBattleResult::Lose;
      }
      World::WorldCtrlStartParam::instance()._fromCaveBattle = true;
      return SceneName::World;
    case BattleSceneCaller::BattlePrepare: return SceneName::BattlePrepare;
    case BattleSceneCaller::AutoBattlePrepare: return SceneName::AutoBattlePrepare;
    case BattleSceneCaller::PvP:
      // PvP goes straight back to the arena only when the result is to be skipped; otherwise it
      // leaves the switch and fills the result record like the remaining callers.
      if (_param._skipResult) {
        Areana::AreanaCtrlStartParam::instance()._backFromPvP = true;
        return SceneName::Areana;
      }
      break;
    default: break;
  }
  Result::ResultCtrlStartParam& next = Result::ResultCtrlStartParam::instance();
  const DragonData& left = _dragons[0]->dragonData();
  next._dragonRace = left.race;
  next._treasureNum = left.GetTreasureNum();
  next._pendant = left.recontractNum > 0;
  // The comparison is by pointer: the flag is false only when the local side's dragon is the very
  // object the loaded game holds as its current one.
  auto game = GameData::current();
  next._pvpMemberDragon =
      game == nullptr || GetDragonCtrl(_param._localPlayerSide).dragonDataPtr() != game->currentDragon;
  // The values above describe the left dragon. In PvP the local player may be on the right, so
  // they are replaced by those of the local side's dragon.
  if (_param._sceneCaller == BattleSceneCaller::PvP) {
    const DragonData& local = GetDragonCtrl(_param._localPlayerSide).dragonData();
    next._fromPvP = true;
    next._dragonRace = local.race;
    next._treasureNum = local.GetTreasureNum();
    next._pendant = local.recontractNum > 0;
  } else {
    // The start record is cleared when the scene ends; the match lives on in the result's record.
    next._mstWrapper = _param._mstWrapper;
  }
  next._won = won;
  return SceneName::Result;
}

}  // namespace Battle
