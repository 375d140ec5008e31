/*
 * Picks which special or ability of the current dragon levels up and finds the row of the next
 * level. Each lottery gathers the IDs of the filled slots below the top level and passes them to
 * DrawOne. Neither changes the dragon: the caller gets an ID or a row and applies it.
 */
#include "savedata/UtilityLevelup.h"

#include <vector>

#include "engine/random/Random.h"
#include "foundation/MasterEnum/Ability.h"
#include "foundation/MasterEnum/Special.h"
#include "foundation/Utility.h"
#include "masterdata/Ability.h"
#include "masterdata/Special.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"

namespace {
constexpr int32_t kTopLevel = 3;

template <class Id>
Id DrawOne(const std::vector<Id>& ids) {
  // Nothing to draw from gives the zero ID, and the shared generator is not advanced.
  if (ids.empty()) return Id{};
  // The size is passed as the upper bound, so this relies on Range leaving that bound out.
  return ids[static_cast<size_t>(eng::Random::Range(0, static_cast<int32_t>(ids.size())))];
}

const DragonData* CurrentDragon() {
  const auto game = GameData::current();
  return game ? game->currentDragon.get() : nullptr;
}
}  // namespace

MasterEnum::Special Utility::LotteryLevelupSpecial() {
  std::vector<MasterEnum::Special> ids;
  if (const DragonData* dragon = CurrentDragon(); dragon && dragon->specials) {
    for (int32_t slot = 0; slot < dragon->specials->Length(); ++slot) {
      const MasterData::Special* row = dragon->specials->GetData(slot);
      // One entry is added per slot, so an ID held in two slots would have twice the chance.
      if (row != nullptr && row->id() != MasterEnum::Special::None && row->level() != kTopLevel)
        ids.push_back(row->id());
    }
  }
  return DrawOne(ids);
}

MasterEnum::Ability Utility::LotteryLevelupAbility() {
  std::vector<MasterEnum::Ability> ids;
  if (const DragonData* dragon = CurrentDragon()) {
    for (const auto& slot : dragon->abilities) {
      // A slot can hold an ID without a data row; it is passed over because its level cannot be
      // read.
      if (slot && slot->ID() != MasterEnum::Ability::None && slot->data != nullptr && slot->data->level() != kTopLevel)
        ids.push_back(slot->data->id());
    }
  }
  return DrawOne(ids);
}

const MasterData::Special* Utility::SelectNextLevelSpecial(const MasterData::Special& special) {
  // A row at level 2 looks up its kind at level 3; from level 3 it asks for level 4, which is
  // beyond kTopLevel.
  return MasterData::Special::Select(special.kind(), special.level() + 1);
}

const MasterData::Ability* Utility::SelectNextLevelAbility(const MasterData::Ability& ability) {
  return MasterData::Ability::Select(ability.kind(), ability.level() + 1);
}
