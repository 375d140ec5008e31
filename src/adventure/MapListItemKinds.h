#pragma once
// The three kinds of map list entry: a cave (status growth and two items), a special map and an
// ability map (learnable skills, each flagged by whether the current dragon can still learn it).
#include "adventure/MapListItem.h"

namespace MasterData {
class MapStatus;
}

namespace World::MapList {

class MapListItem_Cave final : public MapListItem {
 public:
  MapListItem_Cave(std::shared_ptr<MapData> data, std::shared_ptr<IMapListItemExternalControl> control);
  const std::array<float, 6>* GetGrowRates() const override;
  const std::vector<const MasterData::MapItem*>* GetLearnItems() const override { return &_mstItems; }

 private:
  const MasterData::MapStatus* _mstStatus = nullptr;
  std::vector<const MasterData::MapItem*> _mstItems;
};

class MapListItem_Special final : public MapListItem {
 public:
  MapListItem_Special(std::shared_ptr<MapData> data, std::shared_ptr<IMapListItemExternalControl> control);
  const std::vector<const MasterData::MapSpecial*>* GetLearnSpecials() const override { return &_mstArray; }
  const std::vector<bool>* GetLearnables() const override { return &_learnables; }
  MapCannotUseReason GetCannotUseReason() const override;

 private:
  std::vector<const MasterData::MapSpecial*> _mstArray;
  std::vector<bool> _learnables;
  bool _anyLearables = false;
};

class MapListItem_Ability final : public MapListItem {
 public:
  MapListItem_Ability(std::shared_ptr<MapData> data, std::shared_ptr<IMapListItemExternalControl> control);
  const std::vector<const MasterData::MapAbility*>* GetLearnAbilities() const override { return &_mstArray; }
  const std::vector<bool>* GetLearnables() const override { return &_learnables; }
  MapCannotUseReason GetCannotUseReason() const override;

 private:
  std::vector<const MasterData::MapAbility*> _mstArray;
  std::vector<bool> _learnables;
  bool _anyLearables = false;
};

}  // namespace World::MapList
