#pragma once
// Ex-arena progress: one entry per rank; it outlives contracts.
#include "masterdata/ExAreana.h"
#include "savedata/AreanaProgress.h"
#include "savedata/ExAreanaRank.h"
#include "savedata/MasterIds.h"

class ExAreanaData : public AreanaProgress<MasterEnum::ExAreana, MasterData::ExAreana> {
 public:
  // Six closed ranks, with the first-clear rewards of every match drawn.
  void Initialize();
  // Redraws the first-clear reward of every match of that rank and above, leaving out what the player
  // can no longer receive; a match with nothing left keeps its old draw.
  void ResetFirstRewardItemIndex(ExAreanaRank resetBottomRank);
  bool IsOpened(ExAreanaRank rank) const;
  void SetOpen(ExAreanaRank rank);
};
