/*
 * Keeps a dragon's stored ids and numbers in step with the values derived from them. Loading
 * repairs the slots and rates, looks up the master rows by id and attaches a treasure source
 * before it computes the added statuses. Those come from the treasure bonus and the ability rows,
 * and the final statuses are read as base plus added. Ability and special slots hold an id beside
 * its row pointer, so an id should be changed through the slot's methods, which refresh the
 * pointer too.
 */
#include "savedata/DragonData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/sys/Format.h"
#include "foundation/AppConst.h"
#include "foundation/Utility.h"
#include "masterdata/Ability.h"
#include "masterdata/AbilityKind.h"
#include "masterdata/DragonPersonality.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Special.h"
#include "masterdata/UtilityStatus.h"
#include "savedata/AchievementUtil.h"
#include "savedata/GameData.h"
#include "savedata/IFooterDisplay.h"
#include "savedata/TreasurePossessionInventory.h"

namespace {
const savefmt::PositionalFormat kDragonDataBattleResultFormat{&DragonData::BattleResult::totalBattle,
                                                              &DragonData::BattleResult::totalWin};
// Only the id is listed; `data` and `kindData` are pointers into the master tables and are looked
// up again by OnLoad.
const savefmt::PositionalFormat kDragonDataAbilityDataFormat{&DragonData::AbilityData::__ID};
const savefmt::PositionalFormat kDragonDataSpecialsFormat{&DragonData::Specials::__ary};
// The race and personality rows, `IDStr`, the added statuses and the treasure source are absent
// here because OnLoad derives them again. A new field that can't be derived has to be listed to
// survive a save.
const savefmt::PositionalFormat kDragonDataFormat{&DragonData::ID,
                                                  &DragonData::rank,
                                                  &DragonData::name,
                                                  &DragonData::__contractTurn,
                                                  &DragonData::race,
                                                  &DragonData::personality,
                                                  &DragonData::battleResult,
                                                  &DragonData::prize,
                                                  &DragonData::_baseHP,
                                                  &DragonData::_basePOW,
                                                  &DragonData::_baseHIT,
                                                  &DragonData::_baseDEF,
                                                  &DragonData::_baseAVO,
                                                  &DragonData::_baseSPD,
                                                  &DragonData::abilities,
                                                  &DragonData::specials,
                                                  &DragonData::aiSetID,
                                                  &DragonData::__contractPeriod,
                                                  &DragonData::individualRates,
                                                  &DragonData::contractDate,
                                                  &DragonData::recontractNum};
}  // namespace

SAVE_RECORD_FORMAT(DragonData::BattleResult, kDragonDataBattleResultFormat)
SAVE_RECORD_FORMAT(DragonData::AbilityData, kDragonDataAbilityDataFormat)
SAVE_RECORD_FORMAT(DragonData::Specials, kDragonDataSpecialsFormat)
SAVE_RECORD_FORMAT(DragonData, kDragonDataFormat)

void DragonData::OnLoad(std::shared_ptr<ITreasurePossession> treasurePossessionOverride) {
  IDStr = eng::sys::Format("{0:D4}", ID);
  // Outside documents may carry fewer slots than the record has; the missing ones are empty.
  abilities.resize(AbilityMaxNum);
  // The resize adds null pointers, and later in OnLoad each slot is called without a test, so the
  // gaps have to be filled first.
  for (auto& slot : abilities) {
    if (!slot) slot = std::make_shared<AbilityData>();
  }
  if (!specials) specials = std::make_shared<Specials>();
  if (!battleResult) battleResult = std::make_shared<BattleResult>();
  // A missing rate becomes 1, which leaves the growth product unchanged. The list must have six
  // entries because GetGrowStatusValues indexes it without a check.
  individualRates.resize(StatusNum, 1.0f);
  // A rate from a save is outside input: keep it where a growth value stays a sane integer.
  for (float& rate : individualRates) rate = std::isfinite(rate) ? std::clamp(rate, 0.0f, MaxIndividualRate) : 1.0f;
  // The rows must be in place before InitializeAddedStatus runs: it takes the treasure bonus from
  // the race row and the ability bonuses from each slot's row.
  raceData = MasterData::DragonRace::Select(race);
  personalityData = MasterData::DragonPersonality::Select(personality);
  for (auto& slot : abilities) slot->OnLoad();
  specials->OnLoad();
  // This replaces a source set earlier, so a dragon that must keep a fixed treasure count has to
  // pass it in as the override.
  _treasurePossession = treasurePossessionOverride
                            ? std::move(treasurePossessionOverride)
                            : std::shared_ptr<ITreasurePossession>(TreasurePossessionInventory::instance());
  InitializeAddedStatus();
  // shared_from_this needs the dragon to be owned by a shared_ptr already; on a plain local object
  // it throws std::bad_weak_ptr.
  if (_treasurePossession) _treasurePossession->ObserveChangeNum(shared_from_this());
}

// The recomputation starts from zero, so repeated notifications don't add the bonus twice.
void DragonData::OnTreasurePossesNumChanged() {
  InitializeAddedStatus();
}

namespace {

// Toward zero; a product beyond the int32 range saturates and NaN gives 0, never an undefined cast.
int32_t TruncateWithinInt(float v) {
  // NaN has to be caught before the clamp, whose comparisons are all false for it and would let it
  // through to the cast.
  if (std::isnan(v)) return 0;
  // 2147483520 is the largest float below 2^31. The int32 maximum itself would round up to
  // 2147483648 as a float and no longer fit: a product of 3e9 gives 2147483520 here.
  return static_cast<int32_t>(std::clamp(v, -2147483520.0f, 2147483520.0f));
}

const MasterData::Special* SpecialRow(int16_t id) {
  return MasterData::Special::Select(static_cast<MasterEnum::Special>(id));
}

}  // namespace

// An unchanged id returns before any lookup, so this can't be used to fill in missing row
// pointers; OnLoad does that.
void DragonData::AbilityData::Change(MasterEnum::Ability newID, bool withInitializeAddedStatus) {
  if (newID == ID()) return;
  __ID = static_cast<int16_t>(newID);
  OnLoad();
  if (withInitializeAddedStatus) {
    // A slot has no link back to its dragon, so the refresh goes to the game's current dragon, and
    // nothing is refreshed when there is none.
    if (const auto game = GameData::current(); game && game->currentDragon)
      game->currentDragon->InitializeAddedStatus();
  }
}

// Both pointers are replaced together, so the kind can't be left over from the previous ability;
// without an ability row the kind is null as well.
void DragonData::AbilityData::OnLoad() {
  data = MasterData::Ability::Select(ID());
  kindData = data ? MasterData::AbilityKind::Select(data->kind()) : nullptr;
}

MasterEnum::Special DragonData::Specials::Item(int32_t i) const {
  if (i < 0 || i >= Length()) {
    throw std::out_of_range("意図しないIndexです i:" + std::to_string(i) + ", len:" + std::to_string(Length()));
  }
  return static_cast<MasterEnum::Special>(__ary[static_cast<size_t>(i)]);
}

// A list shorter than three overwrites only the first slots: one id sets slot 0 and leaves slots 1
// and 2 as they were. Entries past the third are ignored.
void DragonData::Specials::Set(const std::vector<MasterEnum::Special>& setAry) {
  for (size_t i = 0; i < std::min<size_t>(SlotNum, setAry.size()); ++i) __ary[i] = static_cast<int16_t>(setAry[i]);
  LoadMasterData();
}

// Unlike Item, a slot out of range gives null here instead of an exception.
const MasterData::Special* DragonData::Specials::GetData(int32_t slot) const {
  return slot < 0 || slot >= Length() ? nullptr : mstAry[static_cast<size_t>(slot)];
}

void DragonData::Specials::Change(MasterEnum::Special newID, int32_t oldSlot) {
  // The range is tested first, so Item can't throw here.
  if (oldSlot < 0 || oldSlot >= Length() || Item(oldSlot) == newID) return;
  __ary[static_cast<size_t>(oldSlot)] = static_cast<int16_t>(newID);
  LoadMasterData();
}

// Replaces the first match only: {5, 5, 7} with 5 changed to 9 becomes {9, 5, 7}. Passing the
// empty id as `oldID` fills the first empty slot. Mind the arguments: the new id comes second here
// but first in the slot overload.
void DragonData::Specials::Change(MasterEnum::Special oldID, MasterEnum::Special newID) {
  for (int32_t i = 0; i < Length(); ++i) {
    if (Item(i) == oldID) {
      Change(newID, i);
      return;
    }
  }
}

void DragonData::Specials::LoadMasterData() {
  // A loaded list may have another length; it is brought to three so that each id has its pointer
  // at the same index of `mstAry`.
  __ary.resize(SlotNum, 0);
  for (size_t i = 0; i < SlotNum; ++i) mstAry[i] = SpecialRow(__ary[i]);
}

// Clamping comes before the narrowing to 16 bits: 40000 under a limit of 32767 is stored as 32767,
// where a bare cast would wrap to -25536. No limit may be negative, as std::clamp needs its bounds
// in order. Unlike SetBaseStatusValues, this reports no achievement progress.
void DragonData::SetBaseStatusesWithin(const Statuses& values, const Statuses& highest) {
  Statuses kept{};
  for (int32_t i = 0; i < StatusNum; ++i) kept[i] = std::clamp(values[i], 0, highest[i]);
  _baseHP = static_cast<int16_t>(kept[0]);
  _basePOW = static_cast<int16_t>(kept[1]);
  _baseHIT = static_cast<int16_t>(kept[2]);
  _baseDEF = static_cast<int16_t>(kept[3]);
  _baseAVO = static_cast<int16_t>(kept[4]);
  _baseSPD = static_cast<int16_t>(kept[5]);
}

void DragonData::InitializeAbilities(const std::vector<MasterEnum::Ability>& abilityIDs) {
  abilities.assign(AbilityMaxNum, nullptr);
  for (size_t i = 0; i < static_cast<size_t>(AbilityMaxNum); ++i) {
    abilities[i] = std::make_shared<AbilityData>();
    // The flag is false because this dragon need not be the current one; its own added statuses
    // are computed once, after all slots are filled.
    abilities[i]->Change(i < abilityIDs.size() ? abilityIDs[i] : MasterEnum::Ability{}, false);
    // Needed for empty slots as well: a new slot already has id 0, so Change returned without a
    // lookup.
    abilities[i]->OnLoad();
  }
  InitializeAddedStatus();
}

// Sums the treasure bonus and the bonuses of the filled ability slots. With a treasure bonus of 20
// HP and two abilities adding 10 and 5, the added HP is 35. It must run again after any change to
// the slots, the race row or the treasure source.
void DragonData::InitializeAddedStatus() {
  addedStatusValues = {};
  if (_treasurePossession && raceData) {
    const int32_t held = _treasurePossession->PossessNum(raceData->seqNumber());
    addedStatusValues = Utility::MakeTreasureBonusStatusValues(*raceData, held);
  }
  for (const auto& slot : abilities) {
    if (!slot || slot->__ID == 0 || !slot->data) continue;
    const MasterData::Ability& a = *slot->data;
    const Statuses add = {a.addHP(), a.addPOW(), a.addHIT(), a.addDEF(), a.addAVO(), a.addSPD()};
    for (int32_t i = 0; i < StatusNum; ++i) addedStatusValues[i] += add[i];
  }
}

// The turn stops at the contract period: 28 plus 5 with a period of 30 gives 30, so no turns
// remain. The achievement receives this capped value.
void DragonData::IncreaseTurn(int32_t addNum) {
  __contractTurn = static_cast<int8_t>(std::min(contractTurn() + addNum, contractPeriod()));
  AchievementUtil::SetProgress(MasterEnum::AchievementKind::Turn, contractTurn());
  if (const auto game = GameData::current()) ++game->totalTurn;
}

void DragonData::AddMaxTurn(int32_t turn) {
  __contractPeriod = static_cast<int8_t>(std::min(contractPeriod() + turn, AppConst::MaxContractPeriod));
  // There may be no footer at the moment; if there is one, it is refreshed after the new period is
  // stored.
  if (IFooterDisplay* footer = IFooterDisplay::slot().current()) footer->RefreshTurnDisplay();
}

// Added values can be negative, hence the floor: base 10 with -15 added gives 1.
int32_t DragonData::Final(int32_t status) const {
  const int32_t s = GetBaseStatusValues()[status] + addedStatusValues[status];
  return s >= 2 ? s : 1;
}

DragonData::Statuses DragonData::GetStatusValues() const {
  return {HP(), POW(), HIT(), DEF(), AVO(), SPD()};
}

DragonData::Statuses DragonData::GetBaseStatusValues() const {
  return {_baseHP, _basePOW, _baseHIT, _baseDEF, _baseAVO, _baseSPD};
}

void DragonData::SetBaseStatusValues(const Statuses& setValues) {
  // A base status that rises feeds its achievement kind; an equal or lower one feeds nothing.
  static constexpr MasterEnum::AchievementKind kKinds[] = {
      MasterEnum::AchievementKind::HP,  MasterEnum::AchievementKind::POW, MasterEnum::AchievementKind::HIT,
      MasterEnum::AchievementKind::DEF, MasterEnum::AchievementKind::AVO, MasterEnum::AchievementKind::SPD};
  // Taken before the fields are overwritten, since the comparison needs the old values.
  const Statuses before = GetBaseStatusValues();
  for (int32_t i = 0; i < StatusNum; ++i) {
    if (setValues[i] > before[i]) AchievementUtil::SetProgress(kKinds[i], setValues[i]);
  }
  _baseHP = static_cast<int16_t>(setValues[0]);
  _basePOW = static_cast<int16_t>(setValues[1]);
  _baseHIT = static_cast<int16_t>(setValues[2]);
  _baseDEF = static_cast<int16_t>(setValues[3]);
  _baseAVO = static_cast<int16_t>(setValues[4]);
  _baseSPD = static_cast<int16_t>(setValues[5]);
}

// Growth is personality rate times race rate times individual rate, cut toward zero: 1.1 * 20 *
// 0.95 is 20.9 and gives 20. Without a race or personality row, all six are 0.
DragonData::Statuses DragonData::GetGrowStatusValues() const {
  Statuses grow{};
  if (!raceData || !personalityData) return grow;
  const std::array<float, StatusNum> personal = {personalityData->hpRate(),  personalityData->powRate(),
                                                 personalityData->hitRate(), personalityData->defRate(),
                                                 personalityData->avoRate(), personalityData->spdRate()};
  const Statuses raceRates = {raceData->HPRate(),  raceData->POWRate(), raceData->HITRate(),
                              raceData->DEFRate(), raceData->AVORate(), raceData->SPDRate()};
  for (int32_t i = 0; i < StatusNum; ++i) {
    const float product = personal[i] * static_cast<float>(raceRates[i]) * individualRates[static_cast<size_t>(i)];
    grow[i] = TruncateWithinInt(product);
  }
  return grow;
}

int32_t DragonData::GetTreasureNum() const {
  return _treasurePossession && raceData ? _treasurePossession->PossessNum(raceData->seqNumber()) : 0;
}

int32_t DragonData::GetLearnedAiblityNum() const {
  int32_t n = 0;
  for (const auto& slot : abilities) n += slot && slot->__ID != 0;
  return n;
}

// Counts stored ids, not rows, so an id that has no master row still counts as learned.
int32_t DragonData::GetLearnedSpecialNum() const {
  int32_t n = 0;
  for (const int16_t id : specials->__ary) n += id != 0;
  return n;
}
