#include "savedata/Inventory.h"

namespace {
using savefmt::F;
const savefmt::PositionalFormat kInventoryRodFormat{&Inventory::Rod::ID, &Inventory::Rod::newMark,
                                                    &Inventory::Rod::effects};
const savefmt::PositionalFormat kInventoryItemFormat{&Inventory::Item::ID, &Inventory::Item::num,
                                                     &Inventory::Item::newMark};
const savefmt::KeyedFormat kInventoryMapFixedFIFOFormat{F("_uidArray", &Inventory::MapFixedFIFO::_uidArray),
                                                        F("_head", &Inventory::MapFixedFIFO::_head),
                                                        F("_count", &Inventory::MapFixedFIFO::_count)};
const savefmt::KeyedFormat kInventoryFormat{F("_rodList", &Inventory::_rodList), F("_itemDict", &Inventory::_itemDict),
                                            F("_mapList", &Inventory::_mapList),
                                            F("_sharedMapBlackList", &Inventory::_sharedMapBlackList),
                                            F("_contractItemByPosition", &Inventory::_contractItemByPosition)};
}  // namespace

SAVE_RECORD_FORMAT(Inventory::Rod, kInventoryRodFormat)
SAVE_RECORD_FORMAT(Inventory::Item, kInventoryItemFormat)
SAVE_RECORD_FORMAT(Inventory::MapFixedFIFO, kInventoryMapFixedFIFOFormat)
SAVE_RECORD_FORMAT(Inventory, kInventoryFormat)

namespace {
constexpr auto kFirstRod = static_cast<MasterEnum::Rod>(1);
constexpr auto kFirstItem = static_cast<MasterEnum::Item>(701);
}  // namespace

std::shared_ptr<Inventory::Rod> Inventory::Rod::Create(MasterEnum::Rod id) {
  auto rod = std::make_shared<Rod>();
  rod->ID = id;
  return rod;
}

std::shared_ptr<Inventory::MapFixedFIFO> Inventory::MapFixedFIFO::Create(int32_t length) {
  auto ring = std::make_shared<MapFixedFIFO>();
  ring->_uidArray.resize(static_cast<size_t>(length));
  return ring;
}

void Inventory::Initialize() {
  _rodList.push_back(Rod::Create(kFirstRod));
  auto item = std::make_shared<Item>();
  item->ID = kFirstItem;
  item->num = 1;
  _itemDict[kFirstItem] = item;
  _sharedMapBlackList = MapFixedFIFO::Create(SharedMapBlackListLength);
}

void Inventory::OnLoad() {
  if (!_sharedMapBlackList) _sharedMapBlackList = MapFixedFIFO::Create(SharedMapBlackListLength);
}

int32_t Inventory::GetItemNum(MasterEnum::Item id) const {
  const auto it = _itemDict.find(id);
  return it == _itemDict.end() ? 0 : it->second->num;
}

std::shared_ptr<Inventory::Rod> Inventory::GetRod(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= _rodList.size()) return nullptr;
  return _rodList[static_cast<size_t>(index)];
}
