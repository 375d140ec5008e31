#pragma once
// The list entry of a held treasure map, shared by the map screens, the planner and the adventure's
// destination list: its name, icon, costs, whether the current dragon can use it and why not, its help
// text, and what its detail panel shows. A screen tunes it through an external control.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MasterData {
class MapAbility;
class MapCategory;
class MapItem;
class MapSpecial;
}  // namespace MasterData
class MapData;

namespace World::MapList {

enum class MapCannotUseReason : int32_t {
  None = 0,
  Money = 1,
  CannotLearnSpecial = 2,
  CannotLearnAbility = 3,
  UsableCountNotEnougth = 4
};

class IMapListItemExternalControl {
 public:
  virtual ~IMapListItemExternalControl() = default;
  virtual bool cacheHelpText() const = 0;
  virtual bool mapDiscountable() const = 0;
};

// What a detail panel shows: none where the entry has nothing of that kind.
class IDetailPanelData {
 public:
  virtual ~IDetailPanelData() = default;
  virtual const std::array<float, 6>* GetGrowRates() const = 0;
  virtual const std::vector<const MasterData::MapSpecial*>* GetLearnSpecials() const = 0;
  virtual const std::vector<const MasterData::MapAbility*>* GetLearnAbilities() const = 0;
  virtual const std::vector<const MasterData::MapItem*>* GetLearnItems() const = 0;
  virtual const std::vector<bool>* GetLearnables() const = 0;
};

class MapListItem : public IDetailPanelData {
 public:
  // The entry of the map's category; none (logged) for another category.
  static std::unique_ptr<MapListItem> Create(std::shared_ptr<MapData> data,
                                             std::shared_ptr<IMapListItemExternalControl> externalControl);

  const std::array<float, 6>* GetGrowRates() const override { return nullptr; }
  const std::vector<const MasterData::MapSpecial*>* GetLearnSpecials() const override { return nullptr; }
  const std::vector<const MasterData::MapAbility*>* GetLearnAbilities() const override { return nullptr; }
  const std::vector<const MasterData::MapItem*>* GetLearnItems() const override { return nullptr; }
  const std::vector<bool>* GetLearnables() const override { return nullptr; }

  int32_t timeCost() const { return _timeCost; }
  // Half the summed price, rounded down, while the control grants the map discount.
  int32_t moneyCost() const;
  virtual MapCannotUseReason GetCannotUseReason() const;
  // None for None and UsableCountNotEnougth.
  std::optional<std::string> GetCannotUseReasonText() const;
  bool canUse() const { return GetCannotUseReason() == MapCannotUseReason::None; }

  const std::string& helpText();
  bool newMark() const;
  void newMark(bool on);
  bool shareMark() const;
  bool givenMark() const;
  const std::string& iconName() const { return _iconName; }
  const std::string& name() const { return _name; }
  std::string detailTitle() const;
  bool mapDiscountable() const { return _externalControl != nullptr && _externalControl->mapDiscountable(); }
  const MapData& data() const { return *_data; }

  virtual ~MapListItem() = default;

 protected:
  MapListItem(std::shared_ptr<MapData> data, std::shared_ptr<IMapListItemExternalControl> externalControl);
  // Adds a part's costs to the entry's totals.
  void AddCost(int32_t time, int32_t money);

 private:
  std::string BuildHelpText() const;

  std::shared_ptr<MapData> _data;
  const MasterData::MapCategory* _mstCategory = nullptr;
  std::optional<std::string> _helpText;
  std::string _iconName;
  std::string _name;
  std::shared_ptr<IMapListItemExternalControl> _externalControl;
  int32_t _timeCost = 0;
  int32_t _moneyCost = 0;
};

}  // namespace World::MapList
