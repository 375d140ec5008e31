/*
 * Records which medals are held and grants new ones when a condition is met. The specific checks,
 * for rods and memory battles, build a condition and pass it to CoCheckAchieve, which looks up the
 * medal's row, grants through TrySetStatus, then waits on the dialog and the event check in turn.
 * CheckAchieve does the same without the row or the waiting. Both windows are reached through
 * slots that may be empty, in which case the medal is still granted.
 */
#include "savedata/MedalData.h"

#include <utility>

#include "engine/core/Log.h"
#include "masterdata/Medal.h"
#include "masterdata/Rod.h"
#include "savedata/GameData.h"
#include "savedata/IMedalEventOpen.h"
#include "savedata/IMedalGetDialog.h"
#include "savedata/Inventory.h"

namespace {
using savefmt::F;
const savefmt::KeyedFormat kFormat{F("statusByID", &MedalData::statusByID), F("newMarkByID", &MedalData::newMarkByID),
                                   F("gotNewMedal", &MedalData::gotNewMedal),
                                   F("advRareDestAppearNumByLocID", &MedalData::advRareDestAppearNumByLocID),
                                   F("memoryBattleNumByPersonID", &MedalData::memoryBattleNumByPersonID)};
}  // namespace

SAVE_RECORD_FORMAT(MedalData, kFormat)

bool MedalData::GetStatus(MasterEnum::Medal id) const {
  // A medal may be absent or stored as false; both count as not held, and the lookup adds no
  // entry.
  const auto it = statusByID.find(id);
  return it != statusByID.end() && it->second;
}

bool MedalData::TrySetStatus(MasterEnum::Medal id) {
  if (GetStatus(id)) return false;
  statusByID[id] = true;
  newMarkByID.insert(id);
  gotNewMedal = true;
  return true;
}

int32_t MedalData::HaveCount() const {
  int32_t n = 0;
  // Size alone would not do, since the map can hold entries whose value is false.
  for (const auto& [id, held] : statusByID) n += held ? 1 : 0;
  return n;
}

int32_t MedalData::GetAllRareDestAppearNum() const {
  int32_t n = 0;
  for (const auto& [id, count] : advRareDestAppearNumByLocID) n += count;
  return n;
}

int32_t MedalData::GetMemoryBattleWonNum(MasterEnum::Person id) const {
  const auto it = memoryBattleNumByPersonID.find(id);
  return it == memoryBattleNumByPersonID.end() ? 0 : it->second;
}

void MedalData::CheckAchieve(MasterEnum::Medal id, const std::function<bool()>& condition) {
  // The held test comes first, so the condition is not run for a medal already owned. An empty
  // function is refused here because calling one throws.
  if (GetStatus(id) || !condition || !condition()) return;
  TrySetStatus(id);
  if (IMedalGetDialog* dialog = IMedalGetDialog::slot().current()) dialog->OpenMedal(id);
  if (IMedalEventOpen* events = IMedalEventOpen::slot().current()) events->StartCheckEventOpen();
}

// The conditions below are named: GCC 12 destroys some temporaries of an awaited call twice.
eng::Routine MedalData::CoCheckAchieve(MasterEnum::Medal id, std::function<bool()> condition) {
  // Adapts a condition that ignores the row to the overload that takes one. Capturing by reference
  // works because the parameter lives in this coroutine's frame, which lasts until the awaited
  // call ends.
  const std::function<bool(const MasterData::Medal&)> withRow = [&condition](const MasterData::Medal&) {
    return condition && condition();
  };
  co_await CoCheckAchieve(id, withRow);
}

eng::Routine MedalData::CoCheckAchieve(MasterEnum::Medal id, std::function<bool(const MasterData::Medal&)> condition) {
  const MasterData::Medal* row = MasterData::Medal::Select(id);
  if (row == nullptr) {
    eng::Log::Error("Medal master record not found: " + std::to_string(static_cast<int32_t>(id)));
    co_return;
  }
  if (GetStatus(id) || !condition || !condition(*row)) co_return;
  // The medal is set before the first wait, so another check of the same medal made while the
  // window is open finds it held and stops.
  TrySetStatus(id);
  if (IMedalGetDialog* dialog = IMedalGetDialog::slot().current()) co_await dialog->CoOpenMedal(id);
  if (IMedalEventOpen* events = IMedalEventOpen::slot().current()) co_await events->CoCheckEventOpen();
}

eng::Routine MedalData::CoCheckAchieveRod() {
  const auto game = GameData::current();
  if (game == nullptr || game->inventory == nullptr) co_return;
  // Counted once, so both medals are judged on the same number even if the first one's window
  // keeps this routine waiting. A count of 14 fails the first test and 15 passes it.
  const int32_t count = game->inventory->RodNumForMedal();
  const std::function<bool()> fifteen = [count] { return count > 14; };
  co_await CoCheckAchieve(MasterEnum::Medal::Medal_GetRod15, fifteen);
  const std::function<bool()> all = [count] { return count == MasterData::Rod::numForMedal(); };
  co_await CoCheckAchieve(MasterEnum::Medal::Medal_GetRodAll, all);
}

eng::Routine MedalData::CoCheckMemoryBattle(MasterEnum::Person person) {
  const MasterEnum::Medal id = MasterData::Medal::PersonToMemoryBattleMedal(person);
  // Leaves quietly when the person has no medal row; CoCheckAchieve would log that as an error.
  if (MasterData::Medal::Select(id) == nullptr) co_return;
  const std::function<bool(const MasterData::Medal&)> reached = [this, person](const MasterData::Medal& row) {
    // With a threshold of 3, two wins are not enough and the third grants the medal.
    return GetMemoryBattleWonNum(person) >= row.numParam();
  };
  co_await CoCheckAchieve(id, reached);
}
