#include "savedata/PvPMember.h"

namespace {
using savefmt::F;
const savefmt::PositionalFormat kPvPMemberDragonInfoFormat{&PvPMember::DragonInfo::data, &PvPMember::DragonInfo::date,
                                                           &PvPMember::DragonInfo::battleResult};
const savefmt::KeyedFormat kPvPMemberFormat{F("dragonByRace", &PvPMember::dragonByRace),
                                            F("teamDragonRaceList", &PvPMember::teamDragonRaceList),
                                            F("rodIndex", &PvPMember::rodIndex)};
}  // namespace

SAVE_RECORD_FORMAT(PvPMember::DragonInfo, kPvPMemberDragonInfoFormat)
SAVE_RECORD_FORMAT(PvPMember, kPvPMemberFormat)

void PvPMember::OnLoad() {
  for (const auto& [race, info] : dragonByRace) {
    if (info->data) info->data->OnLoad(nullptr);
  }
}
