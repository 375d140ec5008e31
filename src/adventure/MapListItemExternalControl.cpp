/*
 * Looks up the pending map discount in the current game at each call, so entries follow a change
 * at once; without a game or treasure box data there is none.
 */
#include "adventure/MapListItemExternalControl.h"

#include "savedata/GameData.h"
#include "savedata/TimeTreasureBoxData.h"

namespace World::MapList {

namespace {
bool PendingMapDiscount() {
  const auto game = GameData::current();
  return game && game->timeTreasureBoxData && game->timeTreasureBoxData->mapDiscountable;
}
}  // namespace

bool MapListItemExternalControl_Typical::mapDiscountable() const {
  return !_ignoreDisplay && PendingMapDiscount();
}

bool MapListItemExternalControl_Multi::mapDiscountable() const {
  return _selectedMapCount <= 0 && PendingMapDiscount();
}

}  // namespace World::MapList
