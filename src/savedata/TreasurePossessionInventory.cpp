/*
 * Caches the inventory's treasure counts by race sequence number and tells observers when one
 * changes. A count is read from the inventory on its first request and then served from the cache,
 * so UpdateNum must follow an inventory change or readers keep the old number. Both paths meet in
 * UpdateByInventory, which stores the new count before it notifies.
 */
#include "savedata/TreasurePossessionInventory.h"

#include "engine/core/ProcessStatic.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Item.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"

namespace {
eng::ProcessStatic<std::shared_ptr<TreasurePossessionInventory>>& Instance() {
  static eng::ProcessStatic<std::shared_ptr<TreasurePossessionInventory>> instance;
  return instance;
}
}  // namespace

std::shared_ptr<TreasurePossessionInventory> TreasurePossessionInventory::instance() {
  auto& slot = *Instance();
  // Created on first request; later calls share the same object and its observers.
  if (!slot) slot = std::make_shared<TreasurePossessionInventory>();
  return slot;
}

std::vector<std::optional<TreasurePossessionInventory::Possession>>& TreasurePossessionInventory::numBySeqNum() {
  // Sized once, on first use. An entry without a value has not been read yet, which differs from a
  // stored count of 0.
  if (_numBySeqNum.empty()) _numBySeqNum.resize(static_cast<size_t>(MasterData::DragonRace::maxSeqNum() + 1));
  return _numBySeqNum;
}

int32_t TreasurePossessionInventory::PossessNum(int32_t raceSeqNum) {
  auto& table = numBySeqNum();
  if (raceSeqNum < 0 || static_cast<size_t>(raceSeqNum) >= table.size()) return 0;
  if (const auto& entry = table[static_cast<size_t>(raceSeqNum)]) return entry->num;
  // First read of this race: the inventory is asked by item, so the sequence number is converted
  // back to an item ID.
  const Possession* entry = UpdateByInventory(MasterData::Item::ConvertFromRaceSeqNum(raceSeqNum), raceSeqNum);
  return entry != nullptr ? entry->num : 0;
}

void TreasurePossessionInventory::ObserveChangeNum(const std::shared_ptr<ITreasurePossessNumObserver>& observer) {
  // Held weakly, so registering does not keep an observer alive.
  _possesNumOberserList.push_back(observer);
}

void TreasurePossessionInventory::UpdateNum(MasterEnum::Item treasureItemID) {
  UpdateByInventory(treasureItemID, MasterData::Item::ConvertToRaceSeqNum(treasureItemID));
}

TreasurePossessionInventory::Possession* TreasurePossessionInventory::UpdateByInventory(MasterEnum::Item itemID,
                                                                                        int32_t raceSeqNum) {
  auto& table = numBySeqNum();
  if (raceSeqNum < 0 || static_cast<size_t>(raceSeqNum) >= table.size()) return nullptr;
  const auto game = GameData::current();
  // Without a game or inventory the count is taken as 0, and that 0 is cached too.
  const int32_t count = game && game->inventory ? game->inventory->GetItemNum(itemID) : 0;
  auto& entry = table[static_cast<size_t>(raceSeqNum)];
  // A new entry starts at 0, so a first read that finds 3 notifies the observers while one that
  // finds 0 does not.
  if (!entry) entry = Possession{};
  if (count != entry->num) {
    entry->num = count;
    NotifyChangeNum();
  }
  // A nested notification may have read other races, but never resizes the table.
  return &*table[static_cast<size_t>(raceSeqNum)];
}

void TreasurePossessionInventory::NotifyChangeNum() {
  // From the newest back by index: an observer may read counts again (and so notify again), and
  // gone observers are dropped on the way.
  for (size_t i = _possesNumOberserList.size(); i-- > 0;) {
    // A nested notification may have erased entries and shortened the list below this index.
    if (i >= _possesNumOberserList.size()) continue;
    // The locked pointer keeps the observer alive for the length of its call.
    if (const auto observer = _possesNumOberserList[i].lock()) {
      observer->OnTreasurePossesNumChanged();
    } else {
      // Erasing shifts only the entries behind i, which this backward walk has already passed.
      _possesNumOberserList.erase(_possesNumOberserList.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}
