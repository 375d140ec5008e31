#include "savedata/MedalData.h"

namespace {
using savefmt::F;
const savefmt::KeyedFormat kFormat{F("statusByID", &MedalData::statusByID), F("newMarkByID", &MedalData::newMarkByID),
                                   F("gotNewMedal", &MedalData::gotNewMedal),
                                   F("advRareDestAppearNumByLocID", &MedalData::advRareDestAppearNumByLocID),
                                   F("memoryBattleNumByPersonID", &MedalData::memoryBattleNumByPersonID)};
}  // namespace

SAVE_RECORD_FORMAT(MedalData, kFormat)

bool MedalData::GetStatus(MasterEnum::Medal id) const {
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
