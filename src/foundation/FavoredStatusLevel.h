#pragma once
#include <cstdint>

#include "foundation/StatusElement.h"

enum class FavoredStatusLevel : int32_t { Weakened = 0, Normal = 1, Favored = 2, Gifted = 3, Blessed = 4 };

// How a growth rate ranks a status, by the growth thresholds of AppConst.
FavoredStatusLevel GetFavoredLevelByGrowRate(StatusElement status, int32_t growRate);
