/*
 * Builds the ranks and draws first-clear rewards; the draw needs the ranks in place, or its
 * results land in detached entries.
 */
#include "savedata/AreanaData.h"

#include "foundation/Utility.h"

void AreanaData::Initialize() {
  MakeRanks();
  ranks.front()->opened = true;
}

void AreanaData::ResetFirstRewardItemIndex() {
  for (const MasterData::Areana& row : MasterData::Areana::recoards()) {
    if (row.id() == MasterEnum::Areana::None) continue;
    GetOrAddBattle(row.id())->firstRwdItemIndex = Utility::LotteryByRateArray(row._firstRewrdItemRates(), 100);
  }
}
