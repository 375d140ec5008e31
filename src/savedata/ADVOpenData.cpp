#include "savedata/ADVOpenData.h"

#include "masterdata/ADV.h"

namespace {
const savefmt::PositionalFormat kADVOpenDataFormat{&ADVOpenData::statusOfLocations, &ADVOpenData::statusOfADVs};
}  // namespace

SAVE_RECORD_FORMAT(ADVOpenData, kADVOpenDataFormat)

bool ADVOpenData::IsOpened(MasterEnum::ADVLocation location) const {
  auto it = statusOfLocations.find(location);
  return it != statusOfLocations.end() && it->second != Status::Unopen;
}

bool ADVOpenData::IsOpened(MasterEnum::ADV course) const {
  auto it = statusOfADVs.find(course);
  return it != statusOfADVs.end() && it->second != Status::Unopen;
}

void ADVOpenData::Unopen(MasterEnum::ADVLocation location) {
  for (const MasterData::ADV* row : MasterData::ADV::Select(location)) statusOfADVs[row->id()] = Status::Unopen;
  statusOfLocations[location] = Status::Unopen;
}

bool ADVOpenData::OpenNew(MasterEnum::ADV course) {
  Status& status = statusOfADVs[course];
  if (status != Status::Unopen) return false;
  status = Status::OpenEffect;
  if (const MasterData::ADV* row = MasterData::ADV::Select(course)) {
    Status& location = statusOfLocations[row->location()];
    if (location == Status::Unopen)
      location = Status::OpenEffect;
    else if (location == Status::Open)
      location = Status::NewMark;
  }
  return true;
}

void ADVOpenData::Reset(int32_t skillLevel) {
  for (const MasterData::ADV& row : MasterData::ADV::recoards()) {
    if (static_cast<int32_t>(row.id()) == 0 || row.BSkillLevel() == 1 || row.BSkillLevel() > skillLevel) continue;
    auto it = statusOfADVs.find(row.id());
    if (it != statusOfADVs.end()) it->second = Status::Unopen;
  }
}
