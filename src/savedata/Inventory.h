#pragma once
// What the player owns: rods, items with their counts, treasure maps, the contract item placed at
// each garden position and a ring of the last shared-map ids seen.
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "savedata/MapData.h"

namespace MasterData {
class Item;
class Rod;
class RodEffect;
}  // namespace MasterData
#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

class Inventory {
 public:
  class Rod {
   public:
    MasterEnum::Rod ID{};
    bool newMark = false;
    std::optional<std::vector<MasterEnum::RodEffect>> effects;  // an ultimate rod's two drawn effects

    // A new rod marked new.
    static std::shared_ptr<Rod> Create(MasterEnum::Rod id);
    void OnLoad();
    // The rod's row (none for an id without one), looked up on first use.
    const MasterData::Rod* mstRod() const;
    // The drawn effects of an ultimate rod, else the row's.
    const std::vector<MasterEnum::RodEffect>& GetEffects() const;
    const std::vector<const MasterData::RodEffect*>& mstEffects() const;
    const std::string& helpText() const;
    // The name in the current language, a line end and the effect and rarity lines.
    void MakeUltimateRodHelpText();
    std::string ToString() const;

    // The PvP team record's form: "id", and for an ultimate rod its "effects".
    nlohmann::ordered_json ToDictionary() const;
    // From another player's team record: an id without a rod row reads as the first rod, and only
    // effect ids with a row count (two at most); an ultimate rod without its effect list throws
    // Network::DataError.
    static std::shared_ptr<Rod> FromDictionary(const nlohmann::ordered_json& dict);

   private:
    mutable const MasterData::Rod* _mstRod = nullptr;
    std::optional<std::vector<const MasterData::RodEffect*>> _mstEffects;
    std::optional<std::string> _helpText;
  };

  class Item {
   public:
    MasterEnum::Item ID{};
    int16_t num = 0;
    bool newMark = false;
  };

  // A fixed ring of ids: the next id overwrites the oldest once every slot is filled.
  class MapFixedFIFO {
   public:
    std::vector<std::optional<std::string>> _uidArray;
    int32_t _head = 0;
    int32_t _count = 0;

    static std::shared_ptr<MapFixedFIFO> Create(int32_t length);
    void Add(const std::string& uid);
    bool Contains(const std::string& uid) const;
  };

  static constexpr int32_t SharedMapBlackListLength = 1000;

  std::vector<std::shared_ptr<Rod>> _rodList;
  std::map<MasterEnum::Item, std::shared_ptr<Item>> _itemDict;
  std::vector<std::shared_ptr<MapData>> _mapList;
  std::shared_ptr<MapFixedFIFO> _sharedMapBlackList;
  std::map<int32_t, MasterEnum::ContractItem> _contractItemByPosition;

  // A new game's holdings: rod 1, item 701 once, an empty ring.
  void Initialize();
  void OnLoad();

  int32_t GetItemNum(MasterEnum::Item id) const;
  std::shared_ptr<Rod> GetRod(int32_t index) const;

  // Adds (or with a negative count removes) items, routing maps, treasures, gold, daily points and
  // contract items to their own stores. None, and nothing changed, for an id without an item row.
  const MasterData::Item* AddItem(MasterEnum::Item id, int32_t num);
  // The record, made with count 0 and the new mark for an id never seen.
  std::shared_ptr<Item> GetItem(MasterEnum::Item id);

  // A normal rod once; ultimate rods only through the record form.
  void AddRod(MasterEnum::Rod id);
  void AddRod(std::shared_ptr<Rod> rod);
  static std::shared_ptr<Rod> CreateRod(MasterEnum::Rod id);
  // With two effects drawn from different categories.
  static std::shared_ptr<Rod> CreateUltimateRod(MasterEnum::Rod id);
  int32_t GetRodIndexForShop(MasterEnum::Rod id) const;
  bool ExistsRodForShop(MasterEnum::Rod id) const { return GetRodIndexForShop(id) >= 0; }
  std::shared_ptr<Rod> GetRodForShop(MasterEnum::Rod id) const;
  int32_t GetUltimateRodNum() const;
  int32_t RodNum() const { return static_cast<int32_t>(_rodList.size()); }
  // Medal rods, all ultimate rods together counting once.
  int32_t RodNumForMedal() const;
  float CalculateRodBurstTime() const;
  void RemakeUltimateRodHelpText();

  void AddAccessory(MasterEnum::Accessory id);
  bool HasAccessory(MasterEnum::Accessory id) const;

  // At 60 maps the oldest goes.
  void AddMap(std::shared_ptr<MapData> map);
  std::shared_ptr<MapData> FindMapData(const std::string& uid) const;
  void RemoveMapData(const std::string& uid);
  void AddMapBlackList(const std::string& uid);
  bool CheckMapBlackList(const std::string& uid) const;
  bool ExistsNewMap() const;

  MasterEnum::ContractItem GetPutContractItem(int32_t position) const;
  bool IsPutContractItem(MasterEnum::Item id) const;
  void PutContractItem(MasterEnum::Item id);
};

void Serialize(SaveWriter& w, const Inventory& v);
void Deserialize(const SaveNode& n, Inventory& v);
void Serialize(SaveWriter& w, const Inventory::Rod& v);
void Deserialize(const SaveNode& n, Inventory::Rod& v);
void Serialize(SaveWriter& w, const Inventory::Item& v);
void Deserialize(const SaveNode& n, Inventory::Item& v);
void Serialize(SaveWriter& w, const Inventory::MapFixedFIFO& v);
void Deserialize(const SaveNode& n, Inventory::MapFixedFIFO& v);
