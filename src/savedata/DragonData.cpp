#include "savedata/DragonData.h"

#include <utility>

#include "engine/sys/Format.h"

namespace {
const savefmt::PositionalFormat kDragonDataBattleResultFormat{&DragonData::BattleResult::totalBattle, &DragonData::BattleResult::totalWin};
const savefmt::PositionalFormat kDragonDataAbilityDataFormat{&DragonData::AbilityData::__ID};
const savefmt::PositionalFormat kDragonDataSpecialsFormat{&DragonData::Specials::__ary};
const savefmt::PositionalFormat kDragonDataFormat{&DragonData::ID, &DragonData::rank, &DragonData::name, &DragonData::__contractTurn, &DragonData::race, &DragonData::personality, &DragonData::battleResult, &DragonData::prize, &DragonData::_baseHP, &DragonData::_basePOW, &DragonData::_baseHIT, &DragonData::_baseDEF, &DragonData::_baseAVO, &DragonData::_baseSPD, &DragonData::abilities, &DragonData::specials, &DragonData::aiSetID, &DragonData::__contractPeriod, &DragonData::individualRates, &DragonData::contractDate, &DragonData::recontractNum};
}  // namespace

SAVE_RECORD_FORMAT(DragonData::BattleResult, kDragonDataBattleResultFormat)
SAVE_RECORD_FORMAT(DragonData::AbilityData, kDragonDataAbilityDataFormat)
SAVE_RECORD_FORMAT(DragonData::Specials, kDragonDataSpecialsFormat)
SAVE_RECORD_FORMAT(DragonData, kDragonDataFormat)

void DragonData::OnLoad(std::shared_ptr<ITreasurePossession> treasurePossessionOverride) {
  IDStr = eng::sys::Format("{0:D4}", ID);
  // Outside documents may carry fewer slots than the record has; the missing ones are empty.
  abilities.resize(AbilityMaxNum);
  for (auto& slot : abilities) {
    if (!slot) slot = std::make_shared<AbilityData>();
  }
  if (!specials) specials = std::make_shared<Specials>();
  specials->__ary.resize(Specials::SlotNum, 0);
  if (!battleResult) battleResult = std::make_shared<BattleResult>();
  individualRates.resize(StatusNum, 1.0f);
  _treasurePossession = std::move(treasurePossessionOverride);
}

void DragonData::OnTreasurePossesNumChanged() {}
