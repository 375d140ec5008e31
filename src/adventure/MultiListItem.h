#pragma once
// The planner's entries: an opened course or a held map, with what the plan reads of them (name, costs,
// help text, whether it may be picked, its detail panel's data), the plan positions it was picked at,
// and the destination it becomes.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "adventure/MapListItem.h"
#include "foundation/MasterEnum/ADVLocation.h"
#include "foundation/MasterEnum/MapCategory.h"
#include "savedata/ADVData.h"

namespace MasterData {
class ADV;
}

namespace World::Multi {

class IListItem : public MapList::IDetailPanelData {
 public:
  virtual bool newMark() const = 0;
  virtual void newMark(bool on) = 0;
  virtual std::string name() const = 0;
  virtual int32_t timeCost() const = 0;
  virtual int32_t moneyCost() const = 0;
  virtual const std::string& helpText() = 0;
  virtual bool canUse() const = 0;
  virtual MasterEnum::MapCategory detailCategory() const = 0;
  virtual void SetupDesitination(ADVData::Destination& dest) const = 0;

  // The plan positions (1-based) at which this entry was picked, in pick order.
  std::vector<int32_t>& pickupNumberList() { return _pickupNumberList; }
  const std::vector<int32_t>& pickupNumberList() const { return _pickupNumberList; }

 private:
  std::vector<int32_t> _pickupNumberList;
};

class CourseListItem final : public IListItem {
 public:
  explicit CourseListItem(const MasterData::ADV& mstADV);

  bool newMark() const override;
  // Opens the course and its location whatever the value.
  void newMark(bool on) override;
  std::string name() const override;
  int32_t timeCost() const override;
  int32_t moneyCost() const override;
  const std::string& helpText() override { return _helpText; }
  bool canUse() const override { return true; }
  MasterEnum::MapCategory detailCategory() const override { return MasterEnum::MapCategory::None; }
  void SetupDesitination(ADVData::Destination& dest) const override;

  const std::array<float, 6>* GetGrowRates() const override;
  const std::vector<const MasterData::MapSpecial*>* GetLearnSpecials() const override { return nullptr; }
  const std::vector<const MasterData::MapAbility*>* GetLearnAbilities() const override { return nullptr; }
  const std::vector<const MasterData::MapItem*>* GetLearnItems() const override { return nullptr; }
  const std::vector<bool>* GetLearnables() const override { return nullptr; }

  bool rareDest() const;
  MasterEnum::ADVLocation location() const;
  const MasterData::ADV& mstADV() const { return *_mstADV; }

 private:
  const MasterData::ADV* _mstADV;
  std::string _helpText;
};

class MultiMapListItem final : public IListItem {
 public:
  explicit MultiMapListItem(std::unique_ptr<MapList::MapListItem> mapItem) : _mapItem(std::move(mapItem)) {}

  bool newMark() const override { return _mapItem->newMark(); }
  void newMark(bool on) override { _mapItem->newMark(on); }
  std::string name() const override { return _mapItem->name(); }
  int32_t timeCost() const override { return _mapItem->timeCost(); }
  int32_t moneyCost() const override { return _mapItem->moneyCost(); }
  const std::string& helpText() override { return _mapItem->helpText(); }
  // Money is checked on the whole plan when it starts.
  bool canUse() const override;
  MasterEnum::MapCategory detailCategory() const override { return _mapItem->data().category; }
  void SetupDesitination(ADVData::Destination& dest) const override;

  const std::array<float, 6>* GetGrowRates() const override { return _mapItem->GetGrowRates(); }
  const std::vector<const MasterData::MapSpecial*>* GetLearnSpecials() const override {
    return _mapItem->GetLearnSpecials();
  }
  const std::vector<const MasterData::MapAbility*>* GetLearnAbilities() const override {
    return _mapItem->GetLearnAbilities();
  }
  const std::vector<const MasterData::MapItem*>* GetLearnItems() const override { return _mapItem->GetLearnItems(); }
  const std::vector<bool>* GetLearnables() const override { return _mapItem->GetLearnables(); }

  const MapList::MapListItem& mapItem() const { return *_mapItem; }

 private:
  std::unique_ptr<MapList::MapListItem> _mapItem;
};

}  // namespace World::Multi
