#pragma once
// Ex-arena progress: one entry per rank.
#include "savedata/AreanaProgress.h"
#include "savedata/MasterIds.h"

using ExAreanaData = AreanaProgress<MasterEnum::ExAreana>;
