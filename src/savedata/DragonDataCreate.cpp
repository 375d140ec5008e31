// The factories of the dragon record: a contracted dragon, the preset opponents and random dragons.
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/sys/Format.h"
#include "foundation/AppConst.h"
#include "foundation/Utility.h"
#include "masterdata/Ability.h"
#include "masterdata/AbilityKind.h"
#include "masterdata/DebugDragonData.h"
#include "masterdata/DragonPersonality.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Enemy.h"
#include "masterdata/PvPDragonData.h"
#include "masterdata/Special.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"
#include "savedata/TreasurePossessionFixed.h"

namespace {

// A preset's date text, "yyyy/MM/dd HH:mm:ss" (or with "-" between the date's parts, the time being
// optional); anything else gives the zero date.
eng::sys::DateTime ParseDateText(std::string_view text) {
  // Zeros stand in for an absent time: "2020/01/02" becomes midnight of that day.
  int32_t parts[6] = {};
  size_t count = 0;
  const char* p = text.data();
  const char* const end = text.data() + text.size();
  while (p < end && count < 6) {
    // from_chars reads digits up to the first other character and reports where it stopped. A
    // number too large for int32 is an error too and ends the loop with text left over.
    const auto [next, error] = std::from_chars(p, end, parts[count]);
    if (error != std::errc()) break;
    ++count;
    p = next;
    // Steps over a single separator. This also keeps the "-" in "2020-01-02" from being read as
    // the sign of the next number.
    if (p < end && (*p == '/' || *p == '-' || *p == ' ' || *p == ':' || *p == 'T')) ++p;
  }
  // Text left over or a partial time is refused: "2020/01/02 10:30" yields five numbers and so the
  // zero date.
  if (p != end || (count != 3 && count != 6)) {
    eng::Log::Warning("Unreadable date text: " + std::string(text));
    return eng::sys::DateTime();
  }
  return eng::sys::DateTime(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

}  // namespace

// Draws the rates first, because the base statuses are scaled by them, and ends with OnLoad, which
// attaches the live inventory. Without a race row the dragon still comes back, with base statuses
// of 0 and empty slots.
std::shared_ptr<DragonData> DragonData::Create(MasterEnum::DragonRace race, bool ignoreStatusNoise) {
  auto d = std::make_shared<DragonData>();
  d->ID = static_cast<int32_t>(race);
  d->IDStr = eng::sys::Format("{0:D4}", d->ID);
  d->name = std::string();
  d->race = race;
  d->raceData = MasterData::DragonRace::Select(race);
  const MasterData::DragonRace* row = d->raceData;
  // The row holds a percentage: 5 gives r = 0.05 and rates between 0.95 and 1.05. Without a row r
  // is 0, which leaves the rates at 1.
  const float r = row ? static_cast<float>(row->randomRate()) / 100.0f : 0.0f;
  for (auto& rate : d->individualRates) rate = ignoreStatusNoise ? 1.0f : eng::Random::Range(1.0f - r, 1.0f + r);
  const auto& personalities = MasterData::DragonPersonality::recoards();
  // The draw starts at index 1, so the table's first row is never chosen; a table with no further
  // rows leaves the personality at its default.
  if (personalities.size() > 1) {
    const auto k = static_cast<size_t>(eng::Random::Range(1, static_cast<int32_t>(personalities.size())));
    d->personality = personalities[k].id();
    d->personalityData = &personalities[k];
  }
  if (row) {
    const Statuses base = {row->HP(), row->POW(), row->HIT(), row->DEF(), row->AVO(), row->SPD()};
    Statuses values{};
    // A base of 500 with a rate of 1.04 starts at 520. The same rate stays in the record and
    // scales later growth as well.
    for (int32_t i = 0; i < StatusNum; ++i)
      values[i] = Utility::RoundToInt(d->individualRates[i] * static_cast<float>(base[i]));
    d->_baseHP = static_cast<int16_t>(values[0]);
    d->_basePOW = static_cast<int16_t>(values[1]);
    d->_baseHIT = static_cast<int16_t>(values[2]);
    d->_baseDEF = static_cast<int16_t>(values[3]);
    d->_baseAVO = static_cast<int16_t>(values[4]);
    d->_baseSPD = static_cast<int16_t>(values[5]);
    // No treasure source is attached yet, so the added statuses computed here cover the abilities
    // only; OnLoad computes them again with the treasures.
    d->InitializeAbilities(row->abilities());
    d->specials->Set(row->specials());
    const auto game = GameData::current();
    // Turns carried by the current game lengthen the contract; without a game only the race's own
    // period counts. The sum is capped before it is narrowed to 8 bits.
    const int32_t bond = game ? game->additionalTurn : 0;
    d->__contractPeriod =
        static_cast<int8_t>(std::min(bond + row->contractPeriod(), AppConst::MaxInitialContractPeriod));
  }
  d->aiSetID = 0;
  // Passing null selects the live inventory and registers the dragon as its observer, so later
  // treasure changes reach its statuses.
  d->OnLoad(nullptr);
  return d;
}

// Works for any row type with these accessors, which the enemy, PvP and test presets share. The
// template is defined in this source file, so its uses must stay here as well. OnLoad is not
// called, because it would swap a missing treasure source for the player's inventory.
template <class Row>
std::shared_ptr<DragonData> DragonData::FromPresetRow(const Row& row) {
  auto d = std::make_shared<DragonData>();
  d->ID = static_cast<int32_t>(row.race());
  d->IDStr = eng::sys::Format("{0:D4}", d->ID);
  d->race = row.race();
  d->raceData = MasterData::DragonRace::Select(row.race());
  d->name = d->raceData ? d->raceData->name().current : std::string();
  d->personality = row.personality();
  d->personalityData = MasterData::DragonPersonality::Select(row.personality());
  d->SetBaseStatusesWithin({row.HP(), row.POW(), row.HIT(), row.DEF(), row.AVO(), row.SPD()}, StoredStatusMax);
  // With a count of 0 or less the source stays null, so GetTreasureNum gives 0 and no treasure
  // bonus is added.
  if (row.treasureNum() > 0) {
    auto fixed = std::make_shared<TreasurePossessionFixed>();
    fixed->UpdateByInventory(row.race(), row.treasureNum());
    d->_treasurePossession = fixed;
  }
  // After the treasure source, so the added statuses include its bonus.
  d->InitializeAbilities(row.abilities());
  d->specials->Set(row.specials());
  d->aiSetID = row.aiSetID();
  d->__contractPeriod = 0;
  return d;
}

// Keeps the name FromPresetRow took from the race, as well as the default rank and contract date.
std::shared_ptr<DragonData> DragonData::CreateFromEnemy(const MasterData::Enemy& enemy) {
  return FromPresetRow(enemy);
}

std::shared_ptr<DragonData> DragonData::CreateFromPvP(MasterEnum::PvPDragonData id) {
  const MasterData::PvPDragonData* row = MasterData::PvPDragonData::Select(id);
  if (!row) {
    eng::Log::Warning("CreateFromPvP: PvPDragonData not found. id:" + std::to_string(static_cast<int32_t>(id)));
    return nullptr;
  }
  auto d = FromPresetRow(*row);
  // Replaces the race's name set by FromPresetRow.
  d->name = row->name();
  d->rank = row->rank();
  // An unreadable date costs only the date: the dragon is still returned, with the zero date.
  d->contractDate = ParseDateText(row->contractDate());
  return d;
}

std::shared_ptr<DragonData> DragonData::DebugCreate(const std::string& debugDragonID) {
  const MasterData::DebugDragonData* row = MasterData::DebugDragonData::Select(debugDragonID);
  if (!row) {
    eng::Log::Warning("DebugCreate: DebugDragonData not found. id:" + debugDragonID);
    return nullptr;
  }
  auto d = FromPresetRow(*row);
  d->name = row->name();
  d->rank = row->rank();
  return d;
}

std::shared_ptr<DragonData> DragonData::CreateRandom(int32_t randomSeed) {
  // Seeding must come before the first draw. The race and everything in the other overload are
  // then drawn from the same sequence, so adding, removing or reordering a draw changes the dragon
  // a seed produces.
  eng::Random::InitState(randomSeed);
  std::vector<MasterEnum::DragonRace> races;
  for (const auto& row : MasterData::DragonRace::recoards()) {
    if (row.id() != MasterEnum::DragonRace{}) races.push_back(row.id());
  }
  // An empty list has no valid index to draw, so it has to be caught first.
  if (races.empty()) return nullptr;
  return CreateRandom(races[static_cast<size_t>(eng::Random::Range(0, static_cast<int32_t>(races.size())))]);
}

// Doesn't seed the generator itself, so the result depends on the generator's state at the call.
// The treasure source stays null, and the added statuses come from the abilities alone.
std::shared_ptr<DragonData> DragonData::CreateRandom(MasterEnum::DragonRace race) {
  std::vector<const MasterData::DragonPersonality*> personalities;
  for (const auto& row : MasterData::DragonPersonality::recoards()) {
    if (row.id() != MasterEnum::DragonPersonality{}) personalities.push_back(&row);
  }
  const MasterData::DragonPersonality* personality =
      personalities.empty()
          ? nullptr
          : personalities[static_cast<size_t>(eng::Random::Range(0, static_cast<int32_t>(personalities.size())))];
  std::vector<MasterEnum::AbilityKind> abilityKinds;
  for (const auto& row : MasterData::AbilityKind::recoards()) {
    if (row.id() != MasterEnum::AbilityKind{}) abilityKinds.push_back(row.id());
  }
  const auto abilityPicks = Utility::MakeRandomIndices(0, static_cast<int32_t>(abilityKinds.size()), AbilityMaxNum);
  std::vector<int32_t> specialKinds;
  // Several rows can share a kind, so each kind is listed once: rows of kinds 1, 1, 2 give {1, 2}.
  // Without this, a kind with more rows would be picked more often.
  for (const auto& row : MasterData::Special::recoards()) {
    if (row.id() != MasterEnum::Special{} &&
        std::find(specialKinds.begin(), specialKinds.end(), row.kind()) == specialKinds.end()) {
      specialKinds.push_back(row.kind());
    }
  }
  const auto specialPicks = Utility::MakeRandomIndices(0, static_cast<int32_t>(specialKinds.size()), Specials::SlotNum);

  auto d = std::make_shared<DragonData>();
  d->ID = static_cast<int32_t>(race);
  d->IDStr = eng::sys::Format("{0:D4}", d->ID);
  d->name = std::string("Random");
  d->race = race;
  d->raceData = MasterData::DragonRace::Select(race);
  if (personality) {
    d->personality = personality->id();
    d->personalityData = personality;
  }
  constexpr Statuses lowest = {400, 500, 400, 200, 200, 400};
  Statuses base{};
  // Each status has its own lower and upper bound, paired by index in the order HP, POW, HIT, DEF,
  // AVO, SPD.
  for (int32_t i = 0; i < StatusNum; ++i) base[i] = eng::Random::Range(lowest[i], AppConst::StatusMaxValueArray[i]);
  d->SetBaseStatusesWithin(base, StoredStatusMax);
  std::vector<MasterEnum::Ability> abilityIDs;
  // A pick names the kind, and a number from 1 to 3 (the upper bound 4 is exclusive) selects the
  // row within it. If that pair has no row, the slot stays empty.
  for (const int32_t pick : abilityPicks) {
    const MasterData::Ability* row =
        MasterData::Ability::Select(abilityKinds[static_cast<size_t>(pick)], eng::Random::Range(1, 4));
    abilityIDs.push_back(row ? row->id() : MasterEnum::Ability{});
  }
  d->InitializeAbilities(abilityIDs);
  std::vector<MasterEnum::Special> specialIDs;
  for (const int32_t pick : specialPicks) {
    const MasterData::Special* row =
        MasterData::Special::Select(specialKinds[static_cast<size_t>(pick)], eng::Random::Range(1, 4));
    specialIDs.push_back(row ? row->id() : MasterEnum::Special{});
  }
  // With fewer than three picks, the remaining slots keep the 0 of a new record.
  d->specials->Set(specialIDs);
  d->aiSetID = 801;
  d->__contractPeriod = 0;
  return d;
}
