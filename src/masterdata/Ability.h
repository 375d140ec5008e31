#pragma once
#include <string>
#include <vector>

#include "foundation/MasterEnum/Ability.h"
#include "foundation/MasterEnum/AbilityKind.h"
#include "foundation/MasterEnum/AbilityTriggerType.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// One level of an ability family. rare indexes the rarity texts from 1; effValue is a number or a
// percentage depending on the kind.
#define MASTER_COLUMNS_Ability(C)                \
  C(MasterEnum::Ability, id)                     \
  C(int32_t, value)                              \
  C(MasterEnum::AbilityKind, kind)               \
  C(int32_t, iKind)                              \
  C(int32_t, level)                              \
  C(int32_t, rare)                               \
  C(MasterEnum::AbilityTriggerType, triggerType) \
  C(int32_t, effValue)                           \
  C(int32_t, addHP)                              \
  C(int32_t, addPOW)                             \
  C(int32_t, addHIT)                             \
  C(int32_t, addDEF)                             \
  C(int32_t, addAVO)                             \
  C(int32_t, addSPD)                             \
  C(Lstring, name)                               \
  C(Lstring, orgText)                            \
  C(int32_t, releaseVer)

class Ability {
  MASTER_RECORD(Ability, MASTER_COLUMNS_Ability)
  MASTER_TABLE(Ability, MasterEnum::Ability, id)

 public:
  // The help text: the description padded to four lines, then the rarity line.
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  // The kind's rows in table order, or none.
  static const std::vector<const Ability*>* Select(MasterEnum::AbilityKind kind);
  static const Ability* Select(MasterEnum::AbilityKind kind, int32_t level);
  static void Preprocess();

 private:
  std::string text_;
};
MASTER_TABLE_ALIAS(Ability)

}  // namespace MasterData
