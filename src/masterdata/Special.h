#pragma once
#include <optional>
#include <string>
#include <vector>

#include "foundation/MasterEnum/DragonClass.h"
#include "foundation/MasterEnum/SoundEffect.h"
#include "foundation/MasterEnum/Special.h"
#include "foundation/MasterEnum/SpecialCategory.h"
#include "foundation/MasterEnum/SpecialEffPos.h"
#include "foundation/MasterEnum/SpecialExEffect.h"
#include "foundation/MasterEnum/SpecialTarget.h"
#include "foundation/MasterEnum/StatusEffect.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// One level of a special-move family (kind is a plain family number). Two status-effect sets with their
// targets and chances, and two extra-effect slots with a parameter each.
#define MASTER_COLUMNS_Special(C)                          \
  C(MasterEnum::Special, id)                               \
  C(int32_t, value)                                        \
  C(int32_t, kind)                                         \
  C(int32_t, level)                                        \
  C(Lstring, name)                                         \
  C(Lstring, orgHelp)                                      \
  C(MasterEnum::SpecialCategory, category)                 \
  C(int32_t, rare)                                         \
  C(int32_t, power)                                        \
  C(float, fPower)                                         \
  C(int32_t, hitCount)                                     \
  C(float, hitDuration)                                    \
  C(MasterEnum::SpecialTarget, target)                     \
  C(std::vector<MasterEnum::StatusEffect>, statusEffects)  \
  C(int32_t, successRate)                                  \
  C(float, fSuccessRate)                                   \
  C(MasterEnum::SpecialTarget, targetSE2)                  \
  C(std::vector<MasterEnum::StatusEffect>, statusEffects2) \
  C(int32_t, successRate2)                                 \
  C(float, fSuccessRate2)                                  \
  C(float, recastTime)                                     \
  C(int32_t, usableNum)                                    \
  C(std::string, effect)                                   \
  C(MasterEnum::SpecialEffPos, effectPlayPos)              \
  C(std::string, hitEffect)                                \
  C(MasterEnum::SoundEffect, performSE)                    \
  C(MasterEnum::SoundEffect, hitSE)                        \
  C(bool, sureHit)                                         \
  C(std::string, iconName)                                 \
  C(MasterEnum::SpecialExEffect, extraEffect)              \
  C(int32_t, extraEffectParam)                             \
  C(MasterEnum::SpecialExEffect, extraEffect2)             \
  C(int32_t, extraEffect2Param)                            \
  C(int32_t, releaseVer)

class Special {
  MASTER_RECORD(Special, MASTER_COLUMNS_Special)
  MASTER_TABLE(Special, MasterEnum::Special, id)

 public:
  const std::string& help() const { return help_; }
  const std::string& effectPath() const { return effectPath_; }
  // None when the move has no hit effect.
  const std::optional<std::string>& hitEffectPath() const { return hitEffectPath_; }
  void SetHelp(std::string help) { help_ = std::move(help); }

  // Slot 1 is asked before slot 2; the first slot holding the effect wins.
  bool HasExtraEfffect(MasterEnum::SpecialExEffect effect) const;
  // With MissHit, one draw of the battle's random source: true (the hit misses) below the parameter.
  // Without it no draw is taken, so the battle's draws stay reproducible.
  bool CheckExEffAsMissHit() const;
  int32_t GetExtraEffectParam(MasterEnum::SpecialExEffect effect) const;
  float CheckExEffAsHPRateDmg1(float hpRate) const;
  float CheckExEffAsHPRateDmg2(float hpRate) const;
  int32_t CheckExEffAsDrain(int32_t damage) const;
  float CheckExEffAsAddCRI() const;
  int32_t CheckExEffAsExDmgGround(MasterEnum::DragonClass targetClass) const;
  int32_t CheckExEffAsExDmgFlying(MasterEnum::DragonClass targetClass) const;

  static const std::vector<const Special*>* Select(int32_t kind);
  static const Special* Select(int32_t kind, int32_t level);
  static void Preprocess();

 private:
  std::string help_;
  std::string effectPath_;
  std::optional<std::string> hitEffectPath_;
};
MASTER_TABLE_ALIAS(Special)

}  // namespace MasterData
