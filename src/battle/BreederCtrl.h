#pragma once
// A side's breeder in battle: fills the rod gauge from the fight, performs the rod's skill when the
// gauge is full (on the battle scheduler, stopping time progress while it runs), shows speech
// balloons, owns the player's rod burst and throws its rod away when its side loses the battle.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/BattleRoutine.h"
#include "battle/BreederSkillStatus.h"
#include "battle/ThrownRod.h"
#include "foundation/MasterEnum/Accessory.h"
#include "foundation/MasterEnum/Rod.h"
#include "foundation/MasterEnum/RodTriggerType.h"
#include "foundation/SpriteAnim/AnimationDriver.h"
#include "savedata/Inventory.h"

namespace MasterData {
class Rod;
class RodEffect;
}  // namespace MasterData

namespace Battle {

class BattleCtrl;
class DragonCtrl;

class BreederCtrl {
 public:
  enum class BalloonType : int32_t {
    None = 0,
    RoundStart = 1,
    SPAttack = 2,
    ReceiveCritical = 3,
    Cheer = 4,
    CriticalAttack = 5,
    MaxNum = 6
  };
  static const std::array<const char*, 6> BalloonSpriteNames;

  class RodBurst;

  BreederCtrl(std::optional<std::string> charaID, std::shared_ptr<Inventory::Rod> rodData,
              const std::array<MasterEnum::Accessory, 3>& acceIDs, DragonCtrl* dragonCtrl);
  ~BreederCtrl();
  BreederCtrl(const BreederCtrl&) = delete;
  BreederCtrl& operator=(const BreederCtrl&) = delete;

  // The player's one-time rod burst of `burstTime` seconds.
  void InitializeRodBurst(float burstTime);
  void Tick(float deltaTime);
  // Once per frame: the thrown rod's flight.
  void FrameUpdate(float deltaTime);

  // Gauge feeders; gains are lost while the gauge is full or a skill is pending or running.
  void AddGuageAttack(float damageRate);
  void AddGuageDamge(float damageRate);
  void AddGuageAvoid();
  void AddGuageMultiBeat();
  void AddGuageSpecial();
  void AddGauge(int32_t add);
  // Truncated toward zero.
  void AddGauge(float add);
  void AddGuageForDebug(float rate);
  void ResetGuage();

  void SetBalloon(BalloonType type);
  // An attack that dealt damage ended: the critical balloons on both sides, else for a special the
  // performer's special balloon.
  static void ShowAttackBalloons(DragonCtrl& attacker, DragonCtrl& target, bool critical, bool special);
  // After a lost round: a full gauge of a rod with the Dead bit waits to perform.
  void CheckTriggeredDeadSkill();
  void DealSpecificSkill(const MasterData::RodEffect& mstEffect, DragonCtrl& targetDragon);
  void DropRod();
  // The rod burst button; false when it took nothing (none, used, or not clickable now).
  bool OnClickRodBurst();
  // The breeder's pose; stepped by the battle tick, paused while its skill or rod burst starts up.
  void PlaySpriteAnim(SpriteAnim::AnimationName name);
  const SpriteAnim::AnimationDriver& spriteAnim() const { return _anim; }
  // None when the character has no sprite-animation data.
  const SpriteAnim::SpriteData* spriteData() const { return _spriteData; }

  BreederSkillStatus skillStatus() const { return _status; }
  void skillStatus(BreederSkillStatus s) { _status = s; }
  DragonCtrl* dragonCtrl() const { return _dragonCtrl; }
  const std::shared_ptr<Inventory::Rod>& rodData() const { return _rodData; }
  const MasterData::Rod* mstRod() const;
  MasterEnum::Rod rodID() const;
  int32_t guage() const { return _guage; }
  // The gauge as a part of its maximum (0 … 1).
  float guageRate() const;
  bool rodBurstEnabled() const;
  bool IsRodBurstProcessing() const;
  const RodBurst* rodBurst() const { return _rodBurst.get(); }
  bool IsRodTriggerTypeInstant() const { return HasTrigger(MasterEnum::RodTriggerType::Instant); }
  bool IsRodTriggerTypeDead() const { return HasTrigger(MasterEnum::RodTriggerType::Dead); }
  BalloonType balloon() const { return _balloon; }
  float balloonDisableTimer() const { return _balloonDisableTimer; }
  const ThrownRod& thrownRod() const { return _thrownRod; }
  const std::optional<std::string>& charaID() const { return _charaID; }
  const std::array<MasterEnum::Accessory, 3>& acceIDs() const { return _acceIDs; }
  BattleCtrl& battle() const;

 private:
  bool HasTrigger(MasterEnum::RodTriggerType bit) const;
  DragonCtrl& TargetOf(const MasterData::RodEffect& row) const;
  BattleRoutine CoSkill();

  BreederSkillStatus _status = BreederSkillStatus::None;
  DragonCtrl* _dragonCtrl;
  std::optional<std::string> _charaID;
  std::shared_ptr<Inventory::Rod> _rodData;
  int32_t _rodTriggerType = 0;
  std::array<MasterEnum::Accessory, 3> _acceIDs{};
  BalloonType _balloon = BalloonType::None;
  float _balloonDisableTimer = 0.f;
  int32_t _guage = 0;
  std::unique_ptr<RodBurst> _rodBurst;
  ThrownRod _thrownRod;
  const SpriteAnim::SpriteData* _spriteData = nullptr;
  SpriteAnim::AnimationDriver _anim;
};

}  // namespace Battle
