#pragma once
// The rod smith's new ultimate rod, until the event is built: it joins the owned rods, or, when it
// would make one ultimate rod too many, the player gives up the new rod or one of the owned ultimate
// rods, which the new one then replaces (in the equipment too). Saved either way.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "savedata/Inventory.h"

class RodSmithDropChoice {
 public:
  static eng::Routine CoAddNewRod(std::shared_ptr<Inventory::Rod> newRod);
  // The picker's list: the new rod, then the owned ultimate rods in inventory order.
  static std::vector<std::shared_ptr<Inventory::Rod>> MakeDropList(const std::shared_ptr<Inventory::Rod>& newRod);
  // 0 gives up the new rod; another index names the list's rod the new one replaces.
  static void ApplyDrop(const std::vector<std::shared_ptr<Inventory::Rod>>& list, int32_t selectedIndex);
};
