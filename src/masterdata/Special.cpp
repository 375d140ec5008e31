/*
 * Looks up special moves by family and level, evaluates their extra effects and prepares their
 * texts and paths. Preprocess groups the rows by kind in a shared map and fills each row's help
 * and effect paths; both Select overloads read that map, so it must be built first. The CheckExEff
 * methods work on one row and return a neutral value when neither slot holds their effect: 1 for
 * the HP factors, 0 or false for the others.
 */
#include "masterdata/Special.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/sys/Format.h"
#include "foundation/BattleRandom.h"
#include "foundation/LTX.h"
#include "masterdata/HelpText.h"

namespace MasterData {

namespace {
using ByKind = std::unordered_map<int32_t, std::vector<const Special*>>;
eng::ProcessStatic<ByKind>& RecordByKind() {
  static eng::ProcessStatic<ByKind> map;
  return map;
}
std::string EffectPath(const std::string& name) {
  return eng::sys::Format("Effect/Battle/{0}", name);
}
}  // namespace

const std::vector<const Special*>* Special::Select(int32_t kind) {
  const auto& map = *RecordByKind();
  auto it = map.find(kind);
  return it == map.end() ? nullptr : &it->second;
}

// Searches the family by its level column, not by position, so gaps in the levels are harmless; if
// a level occurs twice, the first row in table order wins.
const Special* Special::Select(int32_t kind, int32_t level) {
  const auto* rows = Select(kind);
  if (!rows) return nullptr;
  for (const Special* row : *rows) {
    if (row->level_ == level) return row;
  }
  return nullptr;
}

bool Special::HasExtraEfffect(MasterEnum::SpecialExEffect effect) const {
  return extraEffect_ == effect || extraEffect2_ == effect;
}

// A result of 0 can mean a missing effect or a stored 0; HasExtraEfffect tells them apart.
int32_t Special::GetExtraEffectParam(MasterEnum::SpecialExEffect effect) const {
  if (extraEffect_ == effect) return extraEffectParam_;
  if (extraEffect2_ == effect) return extraEffect2Param_;
  return 0;
}

bool Special::CheckExEffAsMissHit() const {
  if (!HasExtraEfffect(MasterEnum::SpecialExEffect::MissHit)) return false;
  int32_t param = GetExtraEffectParam(MasterEnum::SpecialExEffect::MissHit);
  // Drawn outside the logging condition, so the sequence of random numbers is the same whether or
  // not the log is heard.
  int32_t draw = Battle::BattleRandom::Range(0, 100);
  if (eng::Log::IsInfoHeard()) eng::Log::Info(eng::sys::Format("CheckExEffAsMissHit: {0} < {1}", draw, param));
  return draw < param;
}

float Special::CheckExEffAsHPRateDmg1(float hpRate) const {
  // The rate itself is the factor, unclamped: 0.25 gives a quarter.
  return HasExtraEfffect(MasterEnum::SpecialExEffect::HPRateDmg1) ? hpRate : 1.0f;
}

float Special::CheckExEffAsHPRateDmg2(float hpRate) const {
  if (!HasExtraEfffect(MasterEnum::SpecialExEffect::HPRateDmg2)) return 1.0f;
  // Grows as the rate falls: 0.25 gives 0.75 and a full 1.0 gives 0. The clamp keeps a rate
  // outside 0 to 1 from producing a negative factor or one above 1.
  return std::clamp(1.0f - hpRate, 0.0f, 1.0f);
}

int32_t Special::CheckExEffAsDrain(int32_t damage) const {
  if (!HasExtraEfffect(MasterEnum::SpecialExEffect::Drain)) return 0;
  float param = static_cast<float>(GetExtraEffectParam(MasterEnum::SpecialExEffect::Drain));
  float drained = param / 100.0f * static_cast<float>(damage);
  // Rounds down: a parameter of 30 on 55 damage gives 16.5, so 16 is drained.
  return static_cast<int32_t>(std::floor(drained));
}

float Special::CheckExEffAsAddCRI() const {
  if (!HasExtraEfffect(MasterEnum::SpecialExEffect::AddCRI)) return 0.0f;
  // The parameter is in percent; 25 becomes 0.25.
  float value = static_cast<float>(GetExtraEffectParam(MasterEnum::SpecialExEffect::AddCRI)) / 100.0f;
  std::ostringstream msg;
  msg << "CheckExEffAsAddCRI: " << value;
  eng::Log::Info(msg.str());
  return value;
}

int32_t Special::CheckExEffAsExDmgGround(MasterEnum::DragonClass targetClass) const {
  if (!HasExtraEfffect(MasterEnum::SpecialExEffect::ExDmgGround)) return 0;
  // The parameter is returned as stored, and a target of another class gets 0.
  return targetClass == MasterEnum::DragonClass::Ground ? GetExtraEffectParam(MasterEnum::SpecialExEffect::ExDmgGround)
                                                        : 0;
}

int32_t Special::CheckExEffAsExDmgFlying(MasterEnum::DragonClass targetClass) const {
  if (!HasExtraEfffect(MasterEnum::SpecialExEffect::ExDmgFlying)) return 0;
  return targetClass == MasterEnum::DragonClass::Flying ? GetExtraEffectParam(MasterEnum::SpecialExEffect::ExDmgFlying)
                                                        : 0;
}

void Special::Preprocess() {
  ByKind map;
  const std::string& rareFormat1 = LTX::MasterData_Special_RareText1();
  const std::string& rareFormat2 = LTX::MasterData_Special_RareText2();
  for (Special& row : mutableRows()) {
    if (row.id_ == MasterEnum::Special::None) continue;
    // The map keeps pointers to table rows, so the rows must stay in place after this.
    map[row.kind_].push_back(&row);
    row.effectPath_ = EffectPath(row.effect_);
    // An empty name becomes nullopt, since formatting it would give the bare folder path.
    row.hitEffectPath_ = row.hitEffect_.empty() ? std::nullopt : std::optional(EffectPath(row.hitEffect_));
    // Starting from orgHelp keeps a second run from adding the rarity line twice, but it also
    // replaces a text given through SetHelp.
    std::string help = row.orgHelp_.current;
    PadToLines(help, 4);
    // A power of 0 selects the format that takes no power argument.
    if (row.power_ != 0) {
      help += eng::sys::Format(rareFormat2, RareColorCode(row.rare_), RareText(row.rare_), row.usableNum_, row.power_);
    } else {
      help += eng::sys::Format(rareFormat1, RareColorCode(row.rare_), RareText(row.rare_), row.usableNum_);
    }
    row.help_ = std::move(help);
  }
  *RecordByKind() = std::move(map);
}

}  // namespace MasterData
