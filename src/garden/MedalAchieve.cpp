#include "garden/MedalAchieve.h"

#include "app/MedalGetDialog.h"
#include "savedata/GameData.h"
#include "savedata/MedalData.h"

eng::Routine MedalAchieve::CoCheckAchieve(MasterEnum::Medal id, bool achieved) {
  auto game = GameData::current();
  if (!achieved || game == nullptr || game->medalData == nullptr) co_return;
  if (!game->medalData->TrySetStatus(id)) co_return;
  co_await MedalGetDialog::CoOpen(id);
}
