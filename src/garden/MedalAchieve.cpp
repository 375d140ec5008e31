/*
 * Grants medals through the save data and opens the dialog only when TrySetStatus reports success.
 * The rod check awaits its two medals in turn, so their dialogs do not overlap.
 */
#include "garden/MedalAchieve.h"

#include "app/MedalGetDialog.h"
#include "masterdata/Rod.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "savedata/MedalData.h"

eng::Routine MedalAchieve::CoCheckAchieve(MasterEnum::Medal id, bool achieved) {
  auto game = GameData::current();
  if (!achieved || game == nullptr || game->medalData == nullptr) co_return;
  if (!game->medalData->TrySetStatus(id)) co_return;
  co_await MedalGetDialog::CoOpen(id);
}

eng::Routine MedalAchieve::CoCheckAchieveRod() {
  auto game = GameData::current();
  if (game == nullptr || game->inventory == nullptr) co_return;
  const int32_t count = game->inventory->RodNumForMedal();
  // A count of 14 fails and 15 passes; the second medal needs an exact match with the table's
  // number.
  co_await CoCheckAchieve(MasterEnum::Medal::Medal_GetRod15, count > 14);
  co_await CoCheckAchieve(MasterEnum::Medal::Medal_GetRodAll, count == MasterData::Rod::numForMedal());
}
