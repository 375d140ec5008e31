#include "foundation/FavoredStatusLevel.h"

#include "foundation/AppConst.h"

FavoredStatusLevel GetFavoredLevelByGrowRate(StatusElement status, int32_t growRate) {
  auto i = static_cast<size_t>(status);
  if (i >= AppConst::StatusMaxValueArray.size()) return FavoredStatusLevel::Normal;
  if (growRate >= AppConst::StatusUltimateWellGrowArray[i]) return FavoredStatusLevel::Blessed;
  if (growRate >= AppConst::StatusVeryWellGrowArray[i]) return FavoredStatusLevel::Gifted;
  if (growRate >= AppConst::StatusWellGrowArray[i]) return FavoredStatusLevel::Favored;
  if (growRate > AppConst::StatusNotWellGrowArray[i]) return FavoredStatusLevel::Normal;
  return FavoredStatusLevel::Weakened;
}
