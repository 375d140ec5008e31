/*
 * Derives the rods' display data and lookup lists from the loaded table. Preprocess walks the
 * rows, writes the help text and effect rows into each rod, and gathers the medal count, shop list
 * and ultimate ids into one shared RodLists. The static getters just read that object, so
 * Preprocess has to run before them.
 */
#include "masterdata/Rod.h"

#include <algorithm>

#include "engine/core/ProcessStatic.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "masterdata/HelpText.h"
#include "masterdata/RodEffect.h"

namespace MasterData {

namespace {
struct RodLists {
  int32_t numForMedal = 0;
  std::vector<const Rod*> shop;
  std::vector<MasterEnum::Rod> ultimate;
};
eng::ProcessStatic<RodLists>& Lists() {
  static eng::ProcessStatic<RodLists> lists;
  return lists;
}
}  // namespace

bool Rod::IsUltimateRod(MasterEnum::Rod id) {
  const auto& ids = Lists()->ultimate;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

int32_t Rod::numForMedal() {
  return Lists()->numForMedal;
}
const std::vector<const Rod*>& Rod::shopOrderRecords() {
  return Lists()->shop;
}
const std::vector<MasterEnum::Rod>& Rod::ultimateRodIDs() {
  return Lists()->ultimate;
}

std::pair<std::string, std::vector<const RodEffect*>> Rod::MakeHelpText(
    const std::vector<MasterEnum::RodEffect>& effects, int32_t rare) {
  std::pair<std::string, std::vector<const RodEffect*>> result;
  auto& [text, rows] = result;
  for (size_t i = 0; i < effects.size(); ++i) {
    const RodEffect* row = RodEffect::Select(effects[i]);
    // A missing row is stored as null, so rows keeps the positions of effects; its text line stays
    // empty.
    rows.push_back(row);
    if (i > 0) text += '\n';
    if (row) text += row->text().current;
  }
  // One effect gets two breaks here, two effects get one besides the loop's own, and three need
  // none, so the rarity text follows two breaks in each case.
  if (effects.size() < 3) text.append(3 - effects.size(), '\n');
  text += eng::sys::Format(LTX::MasterData_Rod_RareText(), RareColorCode(rare), RareText(rare));
  return result;
}

void Rod::Preprocess() {
  RodLists lists;
  // All ultimate rods together count once for the medal, through the first ultimate row only.
  bool ultimateSeen = false;
  for (Rod& row : mutableRows()) {
    if (row.id_ == MasterEnum::Rod::None) continue;
    if (row.ultimateRod_) {
      lists.ultimate.push_back(row.id_);
      if (!ultimateSeen && row.forMedal_) lists.numForMedal += 1;
      // Set even if this row is not for the medal; later ultimate rows then add nothing either.
      ultimateSeen = true;
    } else if (row.forMedal_) {
      lists.numForMedal += 1;
    }
    // Points into the table itself, so the rows must not move afterwards.
    if (row.BSkillLevel_ > 0) lists.shop.push_back(&row);
    auto [effectText, effectRows] = MakeHelpText(row.effects_, row.rare_);
    row.helpText_ = eng::sys::Format("{0}\n{1}", row.name_.current, effectText);
    row.mstEffects_ = std::move(effectRows);
  }
  // Stable, so rods with equal shopOrder stay in table order.
  std::stable_sort(lists.shop.begin(), lists.shop.end(),
                   [](const Rod* a, const Rod* b) { return a->shopOrder_ < b->shopOrder_; });
  *Lists() = std::move(lists);
}

}  // namespace MasterData
