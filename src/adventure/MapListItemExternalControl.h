#pragma once
// How each screen tunes its map list entries: whether the map discount shows and the help text is kept.
#include "adventure/MapListItem.h"

namespace World::MapList {

// The use-map screen (ignoring the discount in share mode) and the get-map screen (always ignoring it).
class MapListItemExternalControl_Typical final : public IMapListItemExternalControl {
 public:
  explicit MapListItemExternalControl_Typical(bool ignoreDisplay) : _ignoreDisplay(ignoreDisplay) {}
  bool cacheHelpText() const override { return true; }
  bool mapDiscountable() const override;

 private:
  bool _ignoreDisplay;
};

// The planner: only the first map picked is priced with the discount.
class MapListItemExternalControl_Multi final : public IMapListItemExternalControl {
 public:
  bool cacheHelpText() const override { return false; }
  bool mapDiscountable() const override;
  void IncreaseSelectedMapCount() { ++_selectedMapCount; }
  void DecreaseSelectedMapCount() { _selectedMapCount = _selectedMapCount > 0 ? _selectedMapCount - 1 : 0; }

 private:
  int32_t _selectedMapCount = 0;
};

// The adventure's destination list: the discount the destination was planned with.
class MapListItemExternalControl_Destination final : public IMapListItemExternalControl {
 public:
  explicit MapListItemExternalControl_Destination(bool discountable) : _mapDiscountable(discountable) {}
  bool cacheHelpText() const override { return true; }
  bool mapDiscountable() const override { return _mapDiscountable; }

 private:
  bool _mapDiscountable;
};

}  // namespace World::MapList
