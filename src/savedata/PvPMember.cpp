#include "savedata/PvPMember.h"

#include <nlohmann/json.hpp>

#include "engine/sys/Parse.h"
#include "foundation/DataDict.h"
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
  for (const auto& [race, info] : dragonByRace) {
    if (info && info->data) info->data->OnLoad(nullptr);
  }
  SetDefaultDragonToEmptySlot();
}

void PvPMember::SetDefaultDragonToEmptySlot() {
  for (const MasterData::DragonRace& race : MasterData::DragonRace::recoards()) {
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
  auto info = std::make_shared<DragonInfo>();
  info->data = dragon;
  info->date = eng::sys::DateTime::Now();
  if (battleResult) *info->battleResult = *battleResult;
  dragonByRace[dragon->race] = info;
}

void PvPMember::UpdateTeamDragonList(const std::vector<std::shared_ptr<DragonInfo>>& entries) {
  const auto game = GameData::current();
  const auto current = game ? game->currentDragon : nullptr;
  teamDragonRaceList.clear();
  for (const auto& entry : entries) {
    if (!entry) continue;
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
  if (game->currentDragonPvPBattleResult) info->battleResult = game->currentDragonPvPBattleResult;
  return info;
}

namespace {

// The round-trip text the team record carries ("2024-05-10T12:00:00.0000000+09:00", "…Z", or no
// zone); none for anything else.
std::optional<eng::sys::DateTime> ParseRoundTripDate(const std::optional<std::string>& text) {
  using eng::sys::DateTime;
  if (!text || text->size() < 19) return std::nullopt;
  const std::string& t = *text;
  auto number = [&](size_t at, size_t length) { return eng::sys::Parse::Int32(t.substr(at, length)); };
  if (t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':') return std::nullopt;
  const auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
  const auto hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  if (*year < 1 || *year > 9999 || *month < 1 || *month > 12 || *day < 1 ||
      *day > DateTime::DaysInMonth(*year, *month) || *hour > 23 || *minute > 59 || *second > 59 || *hour < 0 ||
      *minute < 0 || *second < 0) {
    return std::nullopt;
  }
  size_t at = 19;
  int64_t fraction = 0;
  if (at < t.size() && t[at] == '.') {
    int64_t scale = 1'000'000;
    for (++at; at < t.size() && t[at] >= '0' && t[at] <= '9'; ++at) {
      if (scale > 0) fraction += (t[at] - '0') * scale;
      scale /= 10;
    }
  }
  DateTime date = DateTime(*year, *month, *day, *hour, *minute, *second).AddTicks(fraction);
  if (at == t.size()) return date;
  if (t.substr(at) == "Z") return DateTime::SpecifyKind(date, eng::sys::DateTimeKind::Utc).ToLocalTime();
  if (t.size() - at != 6 || (t[at] != '+' && t[at] != '-') || t[at + 3] != ':') return std::nullopt;
  const auto offsetHours = number(at + 1, 2), offsetMinutes = number(at + 4, 2);
  if (!offsetHours || !offsetMinutes || *offsetHours > 14 || *offsetMinutes > 59) return std::nullopt;
  const int64_t offset = (int64_t{*offsetHours} * 60 + *offsetMinutes) * eng::sys::TimeSpan::TicksPerMinute;
  const int64_t utc = date.Ticks() - (t[at] == '+' ? offset : -offset);
  if (utc < 0 || utc > DateTime::MaxTicks) return std::nullopt;
  return DateTime(utc, eng::sys::DateTimeKind::Utc).ToLocalTime();
}

}  // namespace

nlohmann::ordered_json PvPMember::DragonInfo::ToDictionary() const {
  nlohmann::ordered_json dict;
  dict["date"] = date.ToString("o");
  dict["battleResult"] = battleResult ? battleResult->ToDictionary() : DragonData::BattleResult().ToDictionary();
  dict["dragon"] = data ? data->ToDictionary() : nlohmann::ordered_json::object();
  return dict;
}

std::shared_ptr<PvPMember::DragonInfo> PvPMember::DragonInfo::FromDictionary(const nlohmann::ordered_json& dict) {
  const Network::DataDict reader(dict);
  auto info = std::make_shared<DragonInfo>();
  const bool hasDragon = dict.is_object() && dict.contains("dragon") && dict["dragon"].is_object();
  info->data = DragonData::FromDictionary(hasDragon ? dict["dragon"] : nlohmann::ordered_json::object());
  info->date = ParseRoundTripDate(reader.GetString("date")).value_or(eng::sys::DateTime());
  if (const auto battle = reader.GetDict("battleResult"))
    info->battleResult = DragonData::BattleResult::FromDictionary(*battle);
  return info;
}

std::string PvPMember::DragonInfo::ToString() const {
  return "(" + ToDictionary().dump(2) + ")";
}
