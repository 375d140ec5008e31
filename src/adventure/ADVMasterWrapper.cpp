/*
 * Builds the table a general adventure draws its finds from, out of a course row or a rare cave
 * row. Each constructor picks its row and hands it to BuildItemTable, which fills the tables,
 * drops owned one-time items and sums the ratios left. The table is a snapshot: later inventory
 * changes do not reach it. The wrappers hold only a pointer to the row, which has to outlive them.
 */
#include "adventure/ADVMasterWrapper.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/MasterEnum/ItemCategory.h"
#include "masterdata/ADV.h"
#include "masterdata/ADVRareCave.h"
#include "masterdata/Item.h"
#include "savedata/EventData.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"

namespace {

// The cave accessors return this by reference when there is no row, so it must outlive the call; a
// local vector would dangle.
const std::vector<int32_t> kNoRates;

}  // namespace

template <class Row>
void ADVData::IADVMasterWrapper::BuildItemTable(const Row& row) {
  // Ids and ratios are paired by position, so both lists must keep the same order.
  _itemIDTable = {row.findItem1(),  row.findItem2(),  row.findItem3(),  row.findItem4(),  row.findItem5(),
                  row.findItem6(),  row.findItem7(),  row.findItem8(),  row.findItem9(),  row.findItem10(),
                  row.findItem11(), row.findItem12(), row.findItem13(), row.findItem14(), row.findItem15(),
                  row.findItem16(), row.findItem17(), row.findItem18(), row.findItem19(), row.findItem20()};
  _itemRatioTable = {row.findItemRatio1(),  row.findItemRatio2(),  row.findItemRatio3(),  row.findItemRatio4(),
                     row.findItemRatio5(),  row.findItemRatio6(),  row.findItemRatio7(),  row.findItemRatio8(),
                     row.findItemRatio9(),  row.findItemRatio10(), row.findItemRatio11(), row.findItemRatio12(),
                     row.findItemRatio13(), row.findItemRatio14(), row.findItemRatio15(), row.findItemRatio16(),
                     row.findItemRatio17(), row.findItemRatio18(), row.findItemRatio19(), row.findItemRatio20()};
  RemoveOwnedItems();
}

void ADVData::IADVMasterWrapper::RemoveOwnedItems() {
  const auto game = GameData::current();
  const Inventory* inventory = game ? game->inventory.get() : nullptr;
  // Walks from the back, so an erase shifts only slots already examined and none is skipped.
  for (size_t i = _itemIDTable.size(); i-- > 0;) {
    const MasterData::Item* item = MasterData::Item::Select(_itemIDTable[i]);
    if (item == nullptr || inventory == nullptr) continue;
    const auto category = item->category();
    if (category != MasterEnum::ItemCategory::ItemCategory_Contract &&
        category != MasterEnum::ItemCategory::ItemCategory_Accessory)
      continue;
    if (inventory->GetItemNum(_itemIDTable[i]) < 1) continue;
    // Both vectors lose the same slot, or every later item would take its neighbour's ratio.
    _itemIDTable.erase(_itemIDTable.begin() + static_cast<std::ptrdiff_t>(i));
    _itemRatioTable.erase(_itemRatioTable.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Summed after the removal: ratios 50, 30 and 20 with the 30 owned give 70.
  _itemTotalRate = 0;
  for (int32_t ratio : _itemRatioTable) _itemTotalRate += ratio;
}

ADVData::GeneralADVMasterWrapper::GeneralADVMasterWrapper(const MasterData::ADV& row) : _row(&row) {
  BuildItemTable(row);
}

int32_t ADVData::GeneralADVMasterWrapper::masterID() const {
  return static_cast<int32_t>(_row->id());
}

const std::vector<int32_t>& ADVData::GeneralADVMasterWrapper::mapFindRates() const {
  return _row->mapFindRates();
}

const std::vector<int32_t>& ADVData::GeneralADVMasterWrapper::itemFindNumRates() const {
  return _row->itemFindNumRates();
}

ADVData::RareADVCaveMasterWrapper::RareADVCaveMasterWrapper(int32_t level) {
  const auto game = GameData::current();
  const EventData* events = game ? game->eventData.get() : nullptr;
  // Levels count from 1 and the list from 0, so level 2 reads entry 1, and level 0 must be turned
  // away before the subtraction.
  if (events != nullptr && events->advRareDestCaveIDs && level >= 1 &&
      static_cast<size_t>(level) <= events->advRareDestCaveIDs->size())
    _row = MasterData::ADVRareCave::Select((*events->advRareDestCaveIDs)[static_cast<size_t>(level - 1)]);
  // Also catches a drawn id that has no row. Returning here leaves the tables empty and the total
  // at 0.
  if (_row == nullptr) {
    eng::Log::Error("RareADVCaveMasterWrapper: no rare cave drawn for level " + std::to_string(level));
    return;
  }
  BuildItemTable(*_row);
}

int32_t ADVData::RareADVCaveMasterWrapper::masterID() const {
  return _row ? static_cast<int32_t>(_row->id()) : 0;
}

const std::vector<int32_t>& ADVData::RareADVCaveMasterWrapper::mapFindRates() const {
  return _row ? _row->mapFindRates() : kNoRates;
}

const std::vector<int32_t>& ADVData::RareADVCaveMasterWrapper::itemFindNumRates() const {
  return _row ? _row->itemFindNumRates() : kNoRates;
}
