/*
 * Keeps the ordered list of picked entries and turns it into costs and destinations. The order is
 * stored twice, in the plan's list and as 1-based numbers inside each entry, and picking and
 * cancelling must change both together. The external control's count of picked maps moves along
 * with them, which affects the prices of entries that use that control. The plan holds plain
 * pointers, so the entries must outlive their place in it.
 */
#include "adventure/MultiPickupPlan.h"

#include <algorithm>

#include "adventure/MapListItemExternalControl.h"
#include "adventure/MultiListItem.h"
#include "savedata/MapData.h"
#include "savedata/TimeTreasureBoxData.h"

namespace World::Multi {

int32_t MultiPickupPlan::LimitNum(int32_t remainTurn) {
  return std::min(remainTurn, MaxPickupNum);
}

bool MultiPickupPlan::IsFullPickup(int32_t remainTurn) const {
  // With no turns left, or a negative number, even an empty plan counts as full.
  return static_cast<int32_t>(_pickupItemList.size()) >= LimitNum(remainTurn);
}

MultiPickupPlan::PickupResult MultiPickupPlan::Pickup(IListItem& item, int32_t remainTurn) {
  if (IsFullPickup(remainTurn)) return PickupResult::Refused;
  if (auto* map = dynamic_cast<MultiMapListItem*>(&item)) {
    if (!map->canUse()) return PickupResult::NotUsable;
    // A map can be picked as often as it has uses: with usableCount 2, the third pick is refused.
    if (static_cast<int32_t>(item.pickupNumberList().size()) >= map->mapItem().data().usableCount)
      return PickupResult::Refused;
    // Counted after the last check that can refuse a map, so each count has a pick that Cancel can
    // take back.
    if (_control != nullptr) _control->IncreaseSelectedMapCount();
  } else if (auto* course = dynamic_cast<CourseListItem*>(&item); course != nullptr && course->rareDest()) {
    // Only rare courses are limited to one per location; other courses can be picked again.
    const bool locationPicked = std::any_of(_pickupItemList.begin(), _pickupItemList.end(), [course](IListItem* p) {
      auto* other = dynamic_cast<CourseListItem*>(p);
      return other != nullptr && other->location() == course->location();
    });
    if (locationPicked) return PickupResult::Refused;
  }
  _pickupItemList.push_back(&item);
  // The entry is already in the list, so the size is its 1-based position: the first pick gets 1.
  item.pickupNumberList().push_back(static_cast<int32_t>(_pickupItemList.size()));
  return PickupResult::Picked;
}

bool MultiPickupPlan::Cancel(IListItem& item) {
  std::vector<int32_t>& numbers = item.pickupNumberList();
  if (numbers.empty()) return false;
  if (dynamic_cast<MultiMapListItem*>(&item) != nullptr && _control != nullptr) _control->DecreaseSelectedMapCount();
  // The latest pick of the entry goes first. In the plan A, B, A, cancelling A removes position 3
  // and leaves its number 1.
  const int32_t removed = numbers.back();
  numbers.pop_back();
  // Positions start at 1 and list indexes at 0, hence the minus one.
  _pickupItemList.erase(_pickupItemList.begin() + (removed - 1));
  // An entry picked several times stands at several places of the plan: each entry is renumbered once.
  std::vector<IListItem*> entries;
  for (IListItem* picked : _pickupItemList)
    if (std::find(entries.begin(), entries.end(), picked) == entries.end()) entries.push_back(picked);
  for (IListItem* entry : entries) {
    // For B, A, A, cancelling B turns A's numbers 2 and 3 into 1 and 2. A second pass over A would
    // make them 1 and 1, and a later Cancel would erase the wrong place.
    for (int32_t& n : entry->pickupNumberList())
      if (n > removed) --n;
  }
  return true;
}

MultiPickupPlan::Costs MultiPickupPlan::CalcPickupedCosts(bool mapDiscountable) const {
  Costs costs;
  for (size_t i = 0; i < _pickupItemList.size(); ++i) {
    const IListItem& item = *_pickupItemList[i];
    costs.time += item.timeCost();
    int64_t money = item.moneyCost();
    // The first map in plan order gets the discount, and a discountIndex of 0 or more blocks
    // further ones. A course at 300 and maps at 200 and 100 come to 300 + 100 + 100 = 500, with
    // index 1.
    if (mapDiscountable && costs.discountIndex < 0 && dynamic_cast<const MultiMapListItem*>(&item) != nullptr) {
      money = TimeTreasureBoxData::GetDiscountedCost(item.moneyCost());
      costs.discountIndex = static_cast<int32_t>(i);
    }
    costs.money += money;
  }
  return costs;
}

std::vector<std::shared_ptr<ADVData::Destination>> MultiPickupPlan::MakeDestinations(const eng::sys::DateTime& now,
                                                                                     int32_t discountIndex) const {
  std::vector<std::shared_ptr<ADVData::Destination>> dests;
  for (size_t i = 0; i < _pickupItemList.size(); ++i) {
    auto dest = std::make_shared<ADVData::Destination>();
    _pickupItemList[i]->SetupDesitination(*dest);
    // Only the first destination is under way at the start; the others keep their default start
    // time and status.
    if (i == 0) {
      dest->startTime = now;
      dest->status = ADVData::DestStatus::Going;
    }
    // Pass the index that CalcPickupedCosts returned, so the flag lands on the map that was priced
    // down. A negative index marks none.
    dest->mapDiscountApplied = static_cast<int32_t>(i) == discountIndex;
    dests.push_back(std::move(dest));
  }
  return dests;
}

}  // namespace World::Multi
