/*
 * Lets the planner treat courses and maps alike, down to the destination each one turns into. A
 * course reads its values from its master row and keeps its new mark in the game's open data,
 * whereas a map passes most questions to the list entry it wraps. The setup methods fill only what
 * depends on the kind; start time, status and discount flag are left to the plan.
 */
#include "adventure/MultiListItem.h"

#include "engine/sys/Format.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "foundation/Utility.h"
#include "masterdata/ADV.h"
#include "savedata/ADVOpenData.h"
#include "savedata/GameData.h"
#include "savedata/MapData.h"

namespace World::Multi {

namespace {
ADVOpenData* OpenData() {
  const auto game = GameData::current();
  return game ? game->advOpenData.get() : nullptr;
}
}  // namespace

// The row's address is kept, so the row must outlive the entry. The help text can be made once
// here because it depends on nothing but that row.
CourseListItem::CourseListItem(const MasterData::ADV& mstADV) : _mstADV(&mstADV) {
  _helpText = eng::sys::Format(LTX::World_Multi_DestDetail(), name(), mstADV.takeTime(),
                               Utility::MoneyFormatString(mstADV.cost()));
}

bool CourseListItem::newMark() const {
  const ADVOpenData* open = OpenData();
  if (open == nullptr) return false;
  // Uses find, not the index operator, so that asking about an unlisted course does not add it to
  // the map.
  const auto it = open->statusOfADVs.find(_mstADV->id());
  return it != open->statusOfADVs.end() && it->second == ADVOpenData::Status::NewMark;
}

void CourseListItem::newMark(bool /*on*/) {
  ADVOpenData* open = OpenData();
  if (open == nullptr) return;
  // The index operator creates the entry if it is missing, so a course without a status ends up
  // Open as well.
  open->statusOfADVs[_mstADV->id()] = ADVOpenData::Status::Open;
  open->statusOfLocations[_mstADV->location()] = ADVOpenData::Status::Open;
}

std::string CourseListItem::name() const {
  return _mstADV->name().ToString();
}
int32_t CourseListItem::timeCost() const {
  return _mstADV->takeTime();
}
int32_t CourseListItem::moneyCost() const {
  return _mstADV->cost();
}
const std::array<float, 6>* CourseListItem::GetGrowRates() const {
  return &_mstADV->AdjustRates();
}
bool CourseListItem::rareDest() const {
  return AppConst::IsRareADV(_mstADV->location());
}
MasterEnum::ADVLocation CourseListItem::location() const {
  return _mstADV->location();
}

void CourseListItem::SetupDesitination(ADVData::Destination& dest) const {
  // A course is identified by advID and leaves the map fields as they were.
  dest.advID = _mstADV->id();
  dest.takeTime = _mstADV->takeTime();
  dest.InitializeBalloon(*_mstADV);
}

bool MultiMapListItem::canUse() const {
  const MapList::MapCannotUseReason reason = _mapItem->GetCannotUseReason();
  return reason == MapList::MapCannotUseReason::None || reason == MapList::MapCannotUseReason::Money;
}

void MultiMapListItem::SetupDesitination(ADVData::Destination& dest) const {
  const MapData& map = _mapItem->data();
  dest.mapUID = map.UID;
  // The destination gets a duplicate next to the UID, so it carries map data of its own beside the
  // id of the held map.
  dest.mapDataCopy = map.Duplicate();
  // Has to be set before the balloon, since the next call takes dest.takeTime as its argument.
  dest.takeTime = _mapItem->timeCost();
  dest.InitializeBalloon(dest.takeTime, map);
}

}  // namespace World::Multi
