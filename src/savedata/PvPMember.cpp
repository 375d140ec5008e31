/*
 * Keeps one remembered dragon per race for the PvP team and converts team entries to and from the
 * JSON form. Register fills the map, and after loading, SetDefaultDragonToEmptySlot uses it to
 * give free races a starter dragon. UpdateTeamDragonList stores the chosen order as race numbers,
 * with the player's current dragon written as 0. CreateByCurrentDragon builds an entry for that
 * dragon without adding it to the map.
 */
#include "savedata/PvPMember.h"

#include <nlohmann/json.hpp>

#include "foundation/DataDict.h"
#include "foundation/NetUtil.h"
#include "masterdata/DragonRace.h"
#include "savedata/GameClock.h"
#include "savedata/GameData.h"

namespace {
using savefmt::F;
const savefmt::PositionalFormat kPvPMemberDragonInfoFormat{&PvPMember::DragonInfo::data, &PvPMember::DragonInfo::date,
                                                           &PvPMember::DragonInfo::battleResult};
const savefmt::KeyedFormat kPvPMemberFormat{F("dragonByRace", &PvPMember::dragonByRace),
                                            F("teamDragonRaceList", &PvPMember::teamDragonRaceList),
                                            F("rodIndex", &PvPMember::rodIndex)};
}  // namespace

SAVE_RECORD_FORMAT(PvPMember::DragonInfo, kPvPMemberDragonInfoFormat)
SAVE_RECORD_FORMAT(PvPMember, kPvPMemberFormat)

void PvPMember::OnLoad() {
  // Loaded dragons finish their own loading before the gaps are filled, so the defaults created
  // below do not go through this step.
  for (const auto& [race, info] : dragonByRace) {
    if (info && info->data) info->data->OnLoad(nullptr);
  }
  SetDefaultDragonToEmptySlot();
}

void PvPMember::SetDefaultDragonToEmptySlot() {
  for (const MasterData::DragonRace& race : MasterData::DragonRace::recoards()) {
    // Skips race 0, which the team list uses for the current dragon, races that cost a fee, and
    // races already remembered. Running this again therefore replaces nothing.
    if (static_cast<int32_t>(race.id()) == 0 || race.contractFee() > 0 || IsExists(race.id())) continue;
    auto dragon = DragonData::Create(race.id(), true);
    dragon->name = race.name().current;
    Register(dragon, nullptr);
  }
}

std::shared_ptr<PvPMember::DragonInfo> PvPMember::Get(MasterEnum::DragonRace race) const {
  const auto it = dragonByRace.find(race);
  return it == dragonByRace.end() ? nullptr : it->second;
}

void PvPMember::Register(const std::shared_ptr<DragonData>& dragon,
                         const std::shared_ptr<DragonData::BattleResult>& battleResult) {
  if (!dragon) return;
  // A new entry replaces the old one instead of editing it, so anyone still holding the old
  // pointer keeps the old dragon and record.
  auto info = std::make_shared<DragonInfo>();
  info->data = dragon;
  info->date = eng::sys::DateTime::Now();
  // Copies the values into the entry's own record, so later changes to the caller's record do not
  // show here. The dragon itself is shared, not copied.
  if (battleResult) *info->battleResult = *battleResult;
  dragonByRace[dragon->race] = info;
}

void PvPMember::UpdateTeamDragonList(const std::vector<std::shared_ptr<DragonInfo>>& entries) {
  const auto game = GameData::current();
  const auto current = game ? game->currentDragon : nullptr;
  teamDragonRaceList.clear();
  for (const auto& entry : entries) {
    if (!entry) continue;
    // Compares pointers, not races: a remembered dragon of the same race as the current one is
    // still stored by its race. Entries for the current dragon and a race 5 dragon give [0, 5].
    const bool isCurrent = current && entry->data == current;
    teamDragonRaceList.push_back(
        isCurrent ? 0 : static_cast<int32_t>(entry->data ? entry->data->race : MasterEnum::DragonRace{}));
  }
}

std::shared_ptr<PvPMember::DragonInfo> PvPMember::DragonInfo::CreateByCurrentDragon() {
  const auto game = GameData::current();
  if (!game || !game->currentDragon) return nullptr;
  auto info = std::make_shared<DragonInfo>();
  info->data = game->currentDragon;
  info->date = GameClock::Now();
  // Shares the game's record, where Register copies it, so battles recorded there later also show
  // in this entry. Without one, the entry keeps its own empty record.
  if (game->currentDragonPvPBattleResult) info->battleResult = game->currentDragonPvPBattleResult;
  return info;
}

nlohmann::ordered_json PvPMember::DragonInfo::ToDictionary() const {
  nlohmann::ordered_json dict;
  dict["date"] = Network::NetUtil::DateText(date);
  // A missing record is written as a default one, so the key is present with the usual fields.
  dict["battleResult"] = battleResult ? battleResult->ToDictionary() : DragonData::BattleResult().ToDictionary();
  dict["dragon"] = data ? data->ToDictionary() : nlohmann::ordered_json::object();
  return dict;
}

std::shared_ptr<PvPMember::DragonInfo> PvPMember::DragonInfo::FromDictionary(const nlohmann::ordered_json& dict) {
  if (!dict.is_object()) throw Network::DataError("a team entry is not a dictionary");
  const Network::DataDict reader(dict);
  const auto dragon = reader.GetDict("dragon");
  // The dragon is required, while a missing battle record just leaves the default one that
  // DragonInfo starts with.
  if (!dragon) throw Network::DataError("a team entry has no dragon");
  auto info = std::make_shared<DragonInfo>();
  info->data = DragonData::FromDictionary(dragon->data());
  info->date = reader.GetDate("date");
  if (const auto battle = reader.GetDict("battleResult"))
    info->battleResult = DragonData::BattleResult::FromDictionary(*battle);
  return info;
}

std::string PvPMember::DragonInfo::ToString() const {
  return "(" + ToDictionary().dump(2) + ")";
}
