// The dictionary form of the dragon record and of its battle record.
#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/AppConst.h"
#include "foundation/DataDict.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Ability.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Special.h"
#include "savedata/AreanaRank.h"
#include "savedata/DragonData.h"
#include "savedata/TreasurePossessionFixed.h"

namespace {

// Ticks written as decimal text; anything else, or a date out of range, gives none.
std::optional<int64_t> ParseTicks(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  int64_t ticks = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), ticks);
  // The whole text must be the number: "123x" parses as 123 but stops before the end, so it is
  // refused.
  if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
  // Checked here so that the caller builds a date only from ticks within DateTime's range.
  if (ticks < 0 || ticks > eng::sys::DateTime::MaxTicks) return std::nullopt;
  return ticks;
}

int32_t AtLeastZero(int32_t value) {
  return std::max(value, 0);
}

// Ids that name no row here (a newer version's content) leave their slot empty.
MasterEnum::Ability KnownOrEmpty(MasterEnum::Ability id) {
  return MasterData::Ability::Select(id) ? id : MasterEnum::Ability{};
}
MasterEnum::Special KnownOrEmpty(MasterEnum::Special id) {
  return MasterData::Special::Select(id) ? id : MasterEnum::Special{};
}

// Another player's name reaches labels: it keeps to the naming rules, or the race's name stands in.
std::optional<std::string> AcceptableName(std::optional<std::string> name, const MasterData::DragonRace* race) {
  // An absent name is passed on as absent; only a name that is present is checked and can be
  // replaced.
  if (!name) return name;
  std::string message;
  if (Utility::NameCheck(message, *name)) return name;
  eng::Log::Warning("A received dragon name is refused: " + message);
  // Without a race row there is no substitute, so the refused name is dropped altogether.
  return race ? std::optional<std::string>(race->name().current) : std::nullopt;
}

}  // namespace

void DragonData::BattleResult::Set(const BattleResult& src) {
  totalBattle = src.totalBattle;
  totalWin = src.totalWin;
}

nlohmann::ordered_json DragonData::BattleResult::ToDictionary() const {
  // A braced list of key and value pairs becomes a JSON object, and ordered_json keeps the keys in
  // this order.
  return {{"totalBattle", totalBattle}, {"totalWin", totalWin}};
}

std::shared_ptr<DragonData::BattleResult> DragonData::BattleResult::FromDictionary(const Network::DataDict& dict) {
  auto result = std::make_shared<BattleResult>();
  result->totalBattle = AtLeastZero(dict.GetInt("totalBattle"));
  result->totalWin = AtLeastZero(dict.GetInt("totalWin"));
  return result;
}

std::string DragonData::BattleResult::ToString() const {
  return "(" + ToDictionary().dump(2) + ")";
}

// FromDictionary reads these same keys, so a key renamed here must be renamed there too. An unset
// name is written as an empty string, so the two can't be told apart afterwards.
nlohmann::ordered_json DragonData::ToDictionary() const {
  nlohmann::ordered_json dict;
  dict["id"] = ID;
  dict["rank"] = rank;
  dict["name"] = name.value_or("");
  dict["contractTurn"] = contractTurn();
  dict["race"] = static_cast<int32_t>(race);
  dict["personality"] = static_cast<int32_t>(personality);
  dict["battleResult"] = battleResult ? battleResult->ToDictionary() : BattleResult().ToDictionary();
  dict["prize"] = prize;
  const Statuses base = GetBaseStatusValues();
  const char* const statusKeys[] = {"HP", "POW", "HIT", "DEF", "AVO", "SPD"};
  for (int32_t i = 0; i < StatusNum; ++i) dict[statusKeys[i]] = base[i];
  // Writes the keys "abi0", "abi1" and so on by slot index; a null slot is written as 0, the same
  // as an empty one.
  for (size_t i = 0; i < abilities.size(); ++i) {
    dict["abi" + std::to_string(i)] = abilities[i] ? static_cast<int32_t>(abilities[i]->__ID) : 0;
  }
  for (int32_t i = 0; i < specials->Length(); ++i)
    dict["sp" + std::to_string(i)] = static_cast<int32_t>(specials->Item(i));
  dict["ai"] = aiSetID;
  dict["contractPeriod"] = contractPeriod();
  dict["recontractNum"] = recontractNum;
  // The count at this moment, from the inventory or a fixed source; the receiving side freezes it
  // into a fixed source.
  dict["treasureNum"] = GetTreasureNum();
  // Written as text because tick counts can exceed 2^53, beyond which a JSON reader that stores
  // numbers as doubles loses digits.
  dict["contractDate"] = std::to_string(contractDate.Ticks());
  return dict;
}

// Fills the record field by field, then lets OnLoad find the race and personality rows and compute
// the final added statuses. The name is checked last.
std::shared_ptr<DragonData> DragonData::FromDictionary(const nlohmann::ordered_json& json) {
  const Network::DataDict dict(json);
  auto d = std::make_shared<DragonData>();
  d->ID = dict.GetInt("id");
  // Kept between 0 and the value of `AreanaRank::GC`, whatever number was sent.
  d->rank = std::clamp(dict.GetInt("rank"), 0, static_cast<int32_t>(AreanaRank::GC));
  d->name = dict.GetString("name");
  d->race = static_cast<MasterEnum::DragonRace>(dict.GetInt("race"));
  d->personality = static_cast<MasterEnum::DragonPersonality>(dict.GetInt("personality"));
  const auto battle = dict.GetDict("battleResult");
  d->battleResult = battle ? BattleResult::FromDictionary(*battle) : std::make_shared<BattleResult>();
  d->prize = AtLeastZero(dict.GetInt("prize"));
  // The limits here are the game's status maxima, not just what 16 bits can hold as for the preset
  // rows.
  d->SetBaseStatusesWithin({dict.GetInt("HP"), dict.GetInt("POW"), dict.GetInt("HIT"), dict.GetInt("DEF"),
                            dict.GetInt("AVO"), dict.GetInt("SPD")},
                           AppConst::StatusMaxValueArray);
  std::vector<MasterEnum::Ability> abilityIDs;
  for (int32_t i = 0; i < AbilityMaxNum; ++i) {
    abilityIDs.push_back(KnownOrEmpty(static_cast<MasterEnum::Ability>(dict.GetInt("abi" + std::to_string(i)))));
  }
  // The race row isn't loaded yet, so this counts ability bonuses only; OnLoad below adds the
  // treasure bonus.
  d->InitializeAbilities(abilityIDs);
  std::vector<MasterEnum::Special> specialIDs;
  for (int32_t i = 0; i < Specials::SlotNum; ++i) {
    specialIDs.push_back(KnownOrEmpty(static_cast<MasterEnum::Special>(dict.GetInt("sp" + std::to_string(i)))));
  }
  d->specials->Set(specialIDs);
  d->aiSetID = dict.GetInt("ai");
  // The period has to be set before the turn, which is clamped to it: a period of 30 with a turn
  // of 45 gives turn 30 and no turns remaining. The lower bound of 0 also keeps the second clamp's
  // bounds in order.
  d->__contractPeriod = static_cast<int8_t>(std::clamp(dict.GetInt("contractPeriod"), 0, AppConst::MaxContractPeriod));
  d->__contractTurn = static_cast<int8_t>(std::clamp(dict.GetInt("contractTurn"), 0, d->contractPeriod()));
  d->recontractNum = AtLeastZero(dict.GetInt("recontractNum"));
  // Unreadable ticks leave the default date in place and don't reject the dragon.
  if (const auto ticks = ParseTicks(dict.GetString("contractDate"))) d->contractDate = eng::sys::DateTime(*ticks);
  // The transmitted count goes into a source of its own. Passing null to OnLoad instead would make
  // the dragon count the local player's treasures.
  auto fixed = std::make_shared<TreasurePossessionFixed>();
  fixed->UpdateByInventory(d->race, dict.GetInt("treasureNum"));
  d->OnLoad(fixed);
  // Must follow OnLoad, which sets `raceData`; before it, a refused name would find no race name
  // to fall back on.
  d->name = AcceptableName(d->name, d->raceData);
  return d;
}

std::string DragonData::ToString() const {
  return "(" + ToDictionary().dump(2) + ")";
}
