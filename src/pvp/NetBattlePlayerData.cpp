/*
 * Turns a player's match team into JSON and back. Writing fills gaps so that the lists keep their
 * places, while reading insists on the rod, accessory and dragon lists.
 */
#include "pvp/NetBattlePlayerData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/DataDict.h"

std::string NetBattlePlayerData::ToString() const {
  // The replace handler puts a substitute character for invalid UTF-8, where the default handler
  // would throw in the middle of logging.
  return ToDictionary().dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

nlohmann::ordered_json NetBattlePlayerData::ToDictionary() const {
  nlohmann::ordered_json dict;
  dict["app_ver"] = appVer;
  dict["person"] = static_cast<int32_t>(person);
  // A default rod stands in for none, since FromDictionary refuses a record without "rod".
  dict["rod"] = rod ? rod->ToDictionary() : Inventory::Rod().ToDictionary();
  // This reference is used up before "dragons" is inserted: ordered_json keeps its members in a
  // vector, so a new key may move them.
  auto& accessoryList = dict["accessories"] = nlohmann::ordered_json::array();
  for (const MasterEnum::Accessory id : accessories) accessoryList.push_back(static_cast<int32_t>(id));
  auto& dragonList = dict["dragons"] = nlohmann::ordered_json::array();
  for (const auto& entry : dragons) {
    // An empty place is written as null, so the later dragons keep their positions.
    dragonList.push_back(entry ? entry->ToDictionary() : nlohmann::ordered_json());
  }
  return dict;
}

void NetBattlePlayerData::FromDictionary(const nlohmann::ordered_json& dict) {
  const Network::DataDict reader(dict);
  appVer = reader.GetInt("app_ver");
  person = static_cast<MasterEnum::Person>(reader.GetInt("person"));
  const auto rodDict = reader.GetDict("rod");
  if (!rodDict) throw Network::DataError("a team record without its rod");
  rod = Inventory::Rod::FromDictionary(rodDict->data());
  const auto accessoryIDs = reader.GetIntArray("accessories");
  if (!accessoryIDs) throw Network::DataError("a team record without its accessories");
  accessories.clear();
  for (const int32_t id : *accessoryIDs) accessories.push_back(static_cast<MasterEnum::Accessory>(id));
  const auto* dragonList = reader.GetArray("dragons");
  if (!dragonList) throw Network::DataError("a team record without its dragons");
  dragons.clear();
  for (const auto& entry : *dragonList) dragons.push_back(PvPMember::DragonInfo::FromDictionary(entry));
}

std::shared_ptr<NetBattlePlayerData> NetBattlePlayerData::CreateFromJson(std::string_view text) {
  eng::Log::Info("NetBattlePlayerData.CreateFromJson\n" + std::string(text));
  // With exceptions turned off, broken text gives a discarded value, which the object test below
  // also catches.
  auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (!json.is_object()) throw Network::DataError("a team record that is not a JSON object");
  auto record = std::make_shared<NetBattlePlayerData>();
  record->FromDictionary(json);
  return record;
}
