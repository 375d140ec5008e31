#pragma once
// Arena progress of the current contract: one entry per arena rank.
#include "savedata/AreanaProgress.h"
#include "savedata/MasterIds.h"

using AreanaData = AreanaProgress<MasterEnum::Areana>;
