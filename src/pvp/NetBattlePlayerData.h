#pragma once
// What one player puts into a PvP match: the breeder character, the rod, the accessories and the team,
// in the JSON form that every client uploads and receives.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "savedata/Inventory.h"
#include "savedata/MasterIds.h"
#include "savedata/PvPMember.h"

class NetBattlePlayerData {
 public:
  int32_t appVer = 0;
  std::vector<std::shared_ptr<PvPMember::DragonInfo>> dragons;
  MasterEnum::Person person{};
  std::shared_ptr<Inventory::Rod> rod;
  std::vector<MasterEnum::Accessory> accessories;

  // The indented JSON, for logs.
  std::string ToString() const;
  // "app_ver", "person", "rod", "accessories", "dragons", in that order.
  nlohmann::ordered_json ToDictionary() const;
  // Missing scalars read as 0; a missing rod, accessory or team list, or an unreadable team entry,
  // throws Network::DataError.
  void FromDictionary(const nlohmann::ordered_json& dict);
  // Throws Network::DataError for a text that is not a JSON object or a record that cannot be read.
  static std::shared_ptr<NetBattlePlayerData> CreateFromJson(std::string_view text);
};
