/*
 * Holds treasure counts in a table indexed by race sequence number, zero until UpdateByInventory
 * fills them in.
 */
#include "savedata/TreasurePossessionFixed.h"

#include <algorithm>

#include "foundation/VarietyParam.h"
#include "masterdata/DragonRace.h"

// The highest sequence number is itself an index, hence the extra element.
TreasurePossessionFixed::TreasurePossessionFixed()
    : _numBySeqNum(static_cast<size_t>(MasterData::DragonRace::maxSeqNum() + 1), 0) {}

int32_t TreasurePossessionFixed::PossessNum(int32_t raceSeqNum) {
  if (raceSeqNum < 0 || static_cast<size_t>(raceSeqNum) >= _numBySeqNum.size()) return 0;
  return _numBySeqNum[static_cast<size_t>(raceSeqNum)];
}

void TreasurePossessionFixed::UpdateByInventory(MasterEnum::DragonRace raceID, int32_t num) {
  const MasterData::DragonRace* race = MasterData::DragonRace::Select(raceID);
  if (race == nullptr || race->seqNumber() < 0 || static_cast<size_t>(race->seqNumber()) >= _numBySeqNum.size()) {
    return;
  }
  // With a limit of 99, a count of 120 is stored as 99 and -5 as 0.
  _numBySeqNum[static_cast<size_t>(race->seqNumber())] =
      std::clamp(num, 0, VarietyParam::instance().TreasureMaxPossessNum);
}
