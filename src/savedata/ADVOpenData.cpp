/*
 * Tracks how far each course and its location have been opened, in two maps filled from the master
 * tables. OnLoad adds entries for new rows and keeps the courses of skill level 1 open, while
 * OpenNew raises a course and its location together. Reset closes courses but leaves the locations
 * as they are.
 */
#include "savedata/ADVOpenData.h"

#include <string>

#include "engine/core/Log.h"
#include "masterdata/ADV.h"
#include "masterdata/ADVLocation.h"

namespace {
const savefmt::PositionalFormat kADVOpenDataFormat{&ADVOpenData::statusOfLocations, &ADVOpenData::statusOfADVs};

// Looks up with find so that a query adds no entry to the saved map.
template <class Id>
bool IsAboveUnopen(const std::map<Id, ADVOpenData::Status>& statuses, Id id) {
  const auto it = statuses.find(id);
  return it != statuses.end() && it->second > ADVOpenData::Status::Unopen;
}
}  // namespace

SAVE_RECORD_FORMAT(ADVOpenData, kADVOpenDataFormat)

void ADVOpenData::Initialize() {
  statusOfLocations.clear();
  statusOfADVs.clear();
  OnLoad();
}

void ADVOpenData::OnLoad() {
  for (const MasterData::ADV& row : MasterData::ADV::recoards()) {
    if (row.BSkillLevel() == 1) {
      statusOfADVs[row.id()] = Status::Open;
      statusOfLocations[row.location()] = Status::Open;
    } else {
      statusOfADVs.try_emplace(row.id(), Status::Unopen);
    }
  }
  for (const MasterData::ADVLocation& row : MasterData::ADVLocation::recoards())
    statusOfLocations.try_emplace(row.id(), Status::Unopen);
}

bool ADVOpenData::IsOpened(MasterEnum::ADV course) const {
  return IsAboveUnopen(statusOfADVs, course);
}

bool ADVOpenData::IsOpened(MasterEnum::ADVLocation location) const {
  return IsAboveUnopen(statusOfLocations, location);
}

bool ADVOpenData::OpenNew(MasterEnum::ADV course) {
  const MasterData::ADV* row = MasterData::ADV::Select(course);
  if (row == nullptr) {
    eng::Log::Warning("ADVOpenData.OpenNew: no course " + std::to_string(static_cast<int32_t>(course)));
    return false;
  }
  // A missing entry is created as 0, which is Unopen, so a course without a record can still be
  // opened.
  Status& status = statusOfADVs[course];
  if (status != Status::Unopen) return false;
  status = Status::OpenEffect;
  Status& location = statusOfLocations[row->location()];
  // A location already at OpenEffect or NewMark keeps that state when another of its courses
  // opens.
  if (location == Status::Unopen)
    location = Status::OpenEffect;
  else if (location == Status::Open)
    location = Status::NewMark;
  return true;
}

void ADVOpenData::Unopen(MasterEnum::ADVLocation location) {
  for (const MasterData::ADV* row : MasterData::ADV::Select(location)) statusOfADVs[row->id()] = Status::Unopen;
  statusOfLocations[location] = Status::Unopen;
}

void ADVOpenData::Reset(int32_t skillLevel) {
  for (const MasterData::ADV& row : MasterData::ADV::recoards()) {
    // With skillLevel 3, courses of level 2 and 3 close, while those of level 1 and 4 keep their
    // state.
    if (static_cast<int32_t>(row.id()) == 0 || row.BSkillLevel() == 1 || row.BSkillLevel() > skillLevel) continue;
    auto it = statusOfADVs.find(row.id());
    if (it != statusOfADVs.end()) it->second = Status::Unopen;
  }
}
