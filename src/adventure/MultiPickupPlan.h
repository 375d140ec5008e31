#pragma once
// The planner's plan without a screen: picks in order with their numbers, the limit (the remaining
// contract turns, at most six), a rare location at most once, a map at most as often as it can be used,
// the totals with the first map's discount, and the destinations the plan starts with.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sys/DateTime.h"
#include "savedata/ADVData.h"

namespace World::MapList {
class MapListItemExternalControl_Multi;
}

namespace World::Multi {

class IListItem;

class MultiPickupPlan {
 public:
  static constexpr int32_t MaxPickupNum = 6;

  enum class PickupResult {
    Picked,
    NotUsable,  // a map the dragon cannot use: its reason is shown
    Refused,    // full plan, a map without a use left, a second pick of one rare location
  };
  struct Costs {
    int32_t time = 0;
    int64_t money = 0;
    int32_t discountIndex = -1;  // the plan index of the pick priced with the map discount
  };

  // A plan per opening, counting its map picks on the entries' control.
  explicit MultiPickupPlan(std::shared_ptr<MapList::MapListItemExternalControl_Multi> control)
      : _control(std::move(control)) {}

  static int32_t LimitNum(int32_t remainTurn);
  bool IsFullPickup(int32_t remainTurn) const;
  PickupResult Pickup(IListItem& item, int32_t remainTurn);
  // Removes the entry's last pick and moves every later pick up one place; false without picks.
  bool Cancel(IListItem& item);
  Costs CalcPickupedCosts(bool mapDiscountable) const;
  // One destination per pick in plan order: the first going from now, the discounted one marked.
  std::vector<std::shared_ptr<ADVData::Destination>> MakeDestinations(const eng::sys::DateTime& now,
                                                                      int32_t discountIndex) const;

  const std::vector<IListItem*>& pickupItemList() const { return _pickupItemList; }
  bool empty() const { return _pickupItemList.empty(); }

 private:
  std::shared_ptr<MapList::MapListItemExternalControl_Multi> _control;
  std::vector<IListItem*> _pickupItemList;
};

}  // namespace World::Multi
