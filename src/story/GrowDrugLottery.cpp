/*
 * Draws the effects of a growth drug and returns them as a result, without changing the dragon.
 * The two effect counts come first, then the good rows that the dragon can use, then the bad rows.
 * DrawRows picks the rows by weight, and the picked rows are turned into status changes, raised
 * skills or added turns. All draws use shared random state, so a changed order of calls gives
 * other results from the same seed.
 */
#include "story/GrowDrugLottery.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/sys/Format.h"
#include "foundation/AppConst.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Ability.h"
#include "masterdata/DragonGrowthEvent.h"
#include "masterdata/Special.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"
#include "savedata/UtilityLevelup.h"

namespace {

using G = MasterEnum::DragonGrowthEvent;
using Row = MasterData::DragonGrowthEvent;
// Skills at this level are left out of the candidates, and raises stop here.
constexpr int32_t kTopLevel = 3;

int32_t Id(G id) {
  return static_cast<int32_t>(id);
}

int32_t Id(const Row& row) {
  return Id(row.id());
}

// Passes max + 1 so that max itself can be drawn: Between(3, 5) asks for Range(3, 6).
int32_t Between(int32_t min, int32_t max) {
  return eng::Random::Range(min, max + 1);
}

// The drawn index is itself the number of effects: index 0 means none, index 2 means two. A
// negative result also counts as none.
int32_t DrawCount(const std::vector<int32_t>& rates) {
  return std::max(0, Utility::LotteryByRateArray(rates, 100));
}

std::vector<const MasterData::Ability*> HeldAbilitiesBelowTop(const DragonData& dragon) {
  std::vector<const MasterData::Ability*> held;
  for (const auto& slot : dragon.abilities) {
    // Empty slots, the None ability and slots without a master row are passed over, so the callers
    // may use the pointers unchecked.
    if (slot && slot->ID() != MasterEnum::Ability::None && slot->data && slot->data->level() < kTopLevel)
      held.push_back(slot->data);
  }
  return held;
}

std::vector<const MasterData::Special*> HeldSpecialsBelowTop(const DragonData& dragon) {
  std::vector<const MasterData::Special*> held;
  if (!dragon.specials) return held;
  for (int32_t slot = 0; slot < dragon.specials->Length(); ++slot) {
    const MasterData::Special* row = dragon.specials->GetData(slot);
    if (row && row->id() != MasterEnum::Special::None && row->level() < kTopLevel) held.push_back(row);
  }
  return held;
}

// Tells whether a good row could still do something for this dragon, so that a draw is not spent
// on a full status or on skills already at the top. The comparisons need the ids of each group to
// be consecutive in the enum.
bool Applies(const Row& row, const DragonData& dragon) {
  const int32_t id = Id(row);
  if (id >= Id(G::DragonGrowthEvent_HpUP) && id <= Id(G::DragonGrowthEvent_SpdUP)) {
    // The distance from HpUP is the status index: the id two above HpUP gives 2, which is HIT. The
    // enum, the status values and the maximum array must therefore keep the same order.
    const auto index = static_cast<size_t>(id - Id(G::DragonGrowthEvent_HpUP));
    return dragon.GetStatusValues()[index] < AppConst::StatusMaxValueArray[index];
  }
  if (id >= Id(G::DragonGrowthEvent_AbiLvUP1) && id <= Id(G::DragonGrowthEvent_AbiAllUP2))
    return !HeldAbilitiesBelowTop(dragon).empty();
  if (id >= Id(G::DragonGrowthEvent_SpLvUP1) && id <= Id(G::DragonGrowthEvent_SpAllUP2))
    return !HeldSpecialsBelowTop(dragon).empty();
  if (row.id() == G::DragonGrowthEvent_TurnUP) return dragon.contractPeriod() != AppConst::MaxContractPeriod;
  // Good rows of other ids are never candidates.
  return false;
}

// Draws `times` rows by weight, each taking its whole category out of the rest.
std::vector<const Row*> DrawRows(std::vector<const Row*> candidates, int32_t times) {
  std::vector<const Row*> drawn;
  for (int32_t n = 0; n < times && !candidates.empty(); ++n) {
    std::vector<int32_t> weights;
    // The total is summed again each round because the list shrinks. With weights 30, 10 and 60
    // the total is 100; once the 60 is drawn and was alone in its category, the next total is 40.
    int32_t total = 0;
    for (const Row* row : candidates) {
      weights.push_back(row->ratio());
      total += row->ratio();
    }
    const int32_t index = Utility::LotteryByRateArray(weights, total);
    if (index < 0) break;
    const Row* row = candidates[static_cast<size_t>(index)];
    eng::Log::Info("Growth drug effect: " + std::to_string(Id(*row)));
    drawn.push_back(row);
    // The lambda holds the row pointer by value, and the row lies outside the vector, so it stays
    // valid while elements are moved and erased. The drawn row goes too, as it shares its own
    // category.
    std::erase_if(candidates, [row](const Row* other) { return other->category() == row->category(); });
  }
  return drawn;
}

// Looks up each skill's row at the higher level, capped at the top: level 2 raised by 2 gives 3,
// not 4. A skill without a row at that level is left out.
template <class Skill, class Select>
void Raise(std::vector<const Skill*>& out, const std::vector<const Skill*>& rows, int32_t by, Select select) {
  for (const Skill* row : rows) {
    if (const Skill* raised = select(*row, std::min(row->level() + by, kTopLevel))) out.push_back(raised);
  }
}

void ApplyGood(GrowDrugLottery& result, const Row& row, const DragonData& dragon) {
  const int32_t id = Id(row);
  const auto ability = [](const MasterData::Ability& a, int32_t level) {
    return MasterData::Ability::Select(a.kind(), level);
  };
  const auto special = [](const MasterData::Special& s, int32_t level) {
    return MasterData::Special::Select(s.kind(), level);
  };
  switch (row.id()) {
    case G::DragonGrowthEvent_AbiLvUP1:
    case G::DragonGrowthEvent_AbiLvUP2: {
      const MasterData::Ability* one = MasterData::Ability::Select(Utility::LotteryLevelupAbility());
      // If the lottery yields no known ability, the effect is used up without a result.
      if (one) Raise(result.abilities, {one}, row.id() == G::DragonGrowthEvent_AbiLvUP1 ? 1 : 2, ability);
      return;
    }
    case G::DragonGrowthEvent_AbiAllUP1:
    case G::DragonGrowthEvent_AbiAllUP2:
      Raise(result.abilities, HeldAbilitiesBelowTop(dragon), row.id() == G::DragonGrowthEvent_AbiAllUP1 ? 1 : 2,
            ability);
      return;
    case G::DragonGrowthEvent_SpLvUP1:
    case G::DragonGrowthEvent_SpLvUP2: {
      const MasterData::Special* one = MasterData::Special::Select(Utility::LotteryLevelupSpecial());
      if (one) Raise(result.specials, {one}, row.id() == G::DragonGrowthEvent_SpLvUP1 ? 1 : 2, special);
      return;
    }
    case G::DragonGrowthEvent_SpAllUP1:
    case G::DragonGrowthEvent_SpAllUP2:
      Raise(result.specials, HeldSpecialsBelowTop(dragon), row.id() == G::DragonGrowthEvent_SpAllUP1 ? 1 : 2, special);
      return;
    case G::DragonGrowthEvent_TurnUP:
      // Cut to the room left under the maximum period: a draw of 5 with 2 turns of room adds 2.
      result.addTurns = std::min(Between(row.min(), row.max()), AppConst::MaxContractPeriod - dragon.contractPeriod());
      return;
    default:
      if (id >= Id(G::DragonGrowthEvent_HpUP) && id <= Id(G::DragonGrowthEvent_SpdUP))
        result.changes[static_cast<size_t>(id - Id(G::DragonGrowthEvent_HpUP))] += Between(row.min(), row.max());
      return;
  }
}

}  // namespace

GrowDrugLottery GrowDrugLottery::Draw(DrugType type) {
  GrowDrugLottery result;
  const auto game = GameData::current();
  const DragonData* dragon = game ? game->currentDragon.get() : nullptr;
  // Returns the empty result before any random number is drawn.
  if (dragon == nullptr) return result;
  const VarietyParam& vp = VarietyParam::instance();
  const bool special = type == DrugType::Special;
  const int32_t good = DrawCount(special ? vp.GrowEventHighDrugGoodEffectRates : vp.GrowEventNormalDrugGoodEffectRates);
  const int32_t bad = DrawCount(special ? vp.GrowEventHighDrugBadEffectRates : vp.GrowEventNormalDrugBadEffectRates);
  eng::Log::Info(eng::sys::Format("Lottery result. goodEffectNum:{0}, badEffectNum:{1}", good, bad));

  if (good >= 1) {
    std::vector<const Row*> candidates;
    for (const Row* row : Row::goodRecords()) {
      // Rows without weight stay out here and below, which keeps the total in DrawRows above zero.
      // All rows are tested against the dragon as it is now, not as the other drawn effects would
      // leave it.
      if (row && row->ratio() > 0 && Applies(*row, *dragon)) {
        eng::Log::Info("Growth drug candidate: " + std::to_string(Id(*row)));
        candidates.push_back(row);
      }
    }
    for (const Row* row : DrawRows(candidates, good)) ApplyGood(result, *row, *dragon);
  }
  if (bad >= 1) {
    std::vector<const Row*> candidates;
    for (const Row* row : Row::badRecords()) {
      // Bad rows are not tested against the dragon, so a loss can be drawn whatever its status
      // values are.
      if (row && row->ratio() > 0) candidates.push_back(row);
    }
    for (const Row* row : DrawRows(candidates, bad)) {
      const int32_t id = Id(*row);
      if (id >= Id(G::DragonGrowthEvent_HpDown) && id <= Id(G::DragonGrowthEvent_SpdDown))
        result.changes[static_cast<size_t>(id - Id(G::DragonGrowthEvent_HpDown))] -= Between(row->min(), row->max());
    }
  }
  return result;
}
