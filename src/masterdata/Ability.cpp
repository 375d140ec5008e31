/*
 * Files the abilities by kind and builds their help texts in one pass over the table; the two
 * Select lookups read the result. The map holds pointers to the table's rows, so the rows must
 * stay in place after Preprocess has run.
 */
#include "masterdata/Ability.h"

#include <unordered_map>

#include "engine/core/ProcessStatic.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "masterdata/HelpText.h"

namespace MasterData {

namespace {
using ByKind = std::unordered_map<int32_t, std::vector<const Ability*>>;
eng::ProcessStatic<ByKind>& RecordByKind() {
  static eng::ProcessStatic<ByKind> map;
  return map;
}
}  // namespace

const std::vector<const Ability*>* Ability::Select(MasterEnum::AbilityKind kind) {
  const auto& map = *RecordByKind();
  auto it = map.find(static_cast<int32_t>(kind));
  return it == map.end() ? nullptr : &it->second;
}

const Ability* Ability::Select(MasterEnum::AbilityKind kind, int32_t level) {
  const auto* rows = Select(kind);
  if (!rows) return nullptr;
  // If two rows of a kind share a level, the first in table order wins.
  for (const Ability* row : *rows) {
    if (row->level_ == level) return row;
  }
  return nullptr;
}

void Ability::Preprocess() {
  ByKind map;
  const std::string& rareFormat = LTX::MasterData_Ability_RareText();
  for (Ability& row : mutableRows()) {
    if (row.id_ == MasterEnum::Ability::None) continue;
    map[static_cast<int32_t>(row.kind_)].push_back(&row);
    // Starts from orgText and not from text_, so a repeated run does not add a second rarity line.
    std::string text = row.orgText_.current;
    PadToLines(text, 4);
    text += eng::sys::Format(rareFormat, RareColorCode(row.rare_), RareText(row.rare_));
    row.text_ = std::move(text);
  }
  *RecordByKind() = std::move(map);
}

}  // namespace MasterData
