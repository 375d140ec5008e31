#pragma once
// What the player owns: rods, items with their counts, treasure maps, the contract item placed at
// each garden position and a ring of the last shared-map ids seen.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "savedata/MapData.h"
#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

class Inventory {
 public:
  class Rod {
   public:
    MasterEnum::Rod ID{};
    bool newMark = false;
    std::optional<std::vector<MasterEnum::RodEffect>> effects;  // an ultimate rod's two drawn effects

    static std::shared_ptr<Rod> Create(MasterEnum::Rod id);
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
};

void Serialize(SaveWriter& w, const Inventory& v);
void Deserialize(const SaveNode& n, Inventory& v);
void Serialize(SaveWriter& w, const Inventory::Rod& v);
void Deserialize(const SaveNode& n, Inventory::Rod& v);
void Serialize(SaveWriter& w, const Inventory::Item& v);
void Deserialize(const SaveNode& n, Inventory::Item& v);
void Serialize(SaveWriter& w, const Inventory::MapFixedFIFO& v);
void Deserialize(const SaveNode& n, Inventory::MapFixedFIFO& v);
