#pragma once
// Arena progress of the current contract: one entry per arena rank, rank D open from the start.
#include "masterdata/Areana.h"
#include "savedata/AreanaProgress.h"
#include "savedata/MasterIds.h"

class AreanaData : public AreanaProgress<MasterEnum::Areana, MasterData::Areana> {
 public:
  // Six new ranks with rank D open.
  void Initialize();
  // Draws anew which first-clear reward each match pays; -1 when the draw fell beyond the rates.
  void ResetFirstRewardItemIndex();
};
