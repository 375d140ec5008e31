#pragma once
// The item source of the general adventure lottery: a course's own finds, or those of the rare cave
// drawn for it. A contract item or accessory the player already owns is left out, so it is never
// found again.
#include <cstdint>
#include <vector>

#include "savedata/ADVData.h"

namespace MasterData {
class ADV;
class ADVRareCave;
}  // namespace MasterData

class ADVData::IADVMasterWrapper {
 public:
  virtual ~IADVMasterWrapper() = default;

  virtual int32_t masterID() const = 0;
  virtual const std::vector<int32_t>& mapFindRates() const = 0;
  virtual const std::vector<int32_t>& itemFindNumRates() const = 0;
  const std::vector<int32_t>& itemRatioTable() const { return _itemRatioTable; }
  int32_t itemTotalRate() const { return _itemTotalRate; }
  const std::vector<MasterEnum::Item>& itemIDTable() const { return _itemIDTable; }

 protected:
  // The twenty find pairs of a course or rare cave row, owned contract items and accessories removed.
  template <class Row>
  void BuildItemTable(const Row& row);

 private:
  void RemoveOwnedItems();

  std::vector<int32_t> _itemRatioTable;
  int32_t _itemTotalRate = 0;
  std::vector<MasterEnum::Item> _itemIDTable;
};

class ADVData::GeneralADVMasterWrapper final : public ADVData::IADVMasterWrapper {
 public:
  explicit GeneralADVMasterWrapper(const MasterData::ADV& row);
  int32_t masterID() const override;
  const std::vector<int32_t>& mapFindRates() const override;
  const std::vector<int32_t>& itemFindNumRates() const override;

 private:
  const MasterData::ADV* _row;
};

// The cave drawn for course level `level` (1 to 3) when the rare cave location opened. Without a drawn
// cave (a record from before the draw, or a level outside 1 to 3) it finds nothing, logged.
class ADVData::RareADVCaveMasterWrapper final : public ADVData::IADVMasterWrapper {
 public:
  explicit RareADVCaveMasterWrapper(int32_t level);
  int32_t masterID() const override;
  const std::vector<int32_t>& mapFindRates() const override;
  const std::vector<int32_t>& itemFindNumRates() const override;

 private:
  const MasterData::ADVRareCave* _row = nullptr;
};
