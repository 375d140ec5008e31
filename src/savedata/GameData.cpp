/*
 * Holds the whole game record, fills in its missing parts and keeps its money, points and daily
 * limits within their rules. A new game starts in Initialize and a loaded one in OnLoad; both go
 * through InstantiateMember, which creates just the parts that are null. After that the other
 * methods can count on those parts. Loaded numbers are held to their ranges before the parts run
 * their own OnLoad, and daily limits compare calendar days of GameClock time.
 */
#include "savedata/GameData.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/sys/Guid.h"
#include "foundation/AppConst.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Item.h"
#include "savedata/GameDataManager.h"
#include "savedata/IFooterDisplay.h"
#include "savedata/LoadedRange.h"

namespace {
using savefmt::F;
const savefmt::KeyedFormat kGameDataEachRaceDataFormat{F("highestRank", &GameData::EachRaceData::highestRank)};
// A new member has to be listed here to be saved and loaded with the record. The key strings are
// independent of the C++ names.
const savefmt::KeyedFormat kGameDataFormat{
    F("currentDragon", &GameData::currentDragon),
    F("currentDragonPvPBattleResult", &GameData::currentDragonPvPBattleResult),
    F("breederData", &GameData::breederData),
    F("advData", &GameData::advData),
    F("advOpenData", &GameData::advOpenData),
    F("inventory", &GameData::inventory),
    F("shopOpenData", &GameData::shopOpenData),
    F("dpShopOpenData", &GameData::dpShopOpenData),
    F("areanaData", &GameData::areanaData),
    F("championshipData", &GameData::championshipData),
    F("exAreanaData", &GameData::exAreanaData),
    F("achievementData", &GameData::achievementData),
    F("albumData", &GameData::albumData),
    F("recordData", &GameData::recordData),
    F("medalData", &GameData::medalData),
    F("pvpData", &GameData::pvpData),
    F("pvpMemberData", &GameData::pvpMemberData),
    F("systemFlagData", &GameData::systemFlagData),
    F("eventData", &GameData::eventData),
    F("foodConsumeData", &GameData::foodConsumeData),
    F("autoBattle", &GameData::autoBattle),
    F("muteBGM", &GameData::muteBGM),
    F("muteSE", &GameData::muteSE),
    F("storyProgress", &GameData::storyProgress),
    F("clock", &GameData::clock),
    F("timeTreasureBoxData", &GameData::timeTreasureBoxData),
    F("dailyPoint", &GameData::dailyPoint),
    F("uuid", &GameData::uuid),
    F("version", &GameData::version),
    F("releaseVer", &GameData::releaseVer),
    F("__money", &GameData::__money),
    F("dataByRace", &GameData::dataByRace),
    F("__lastMapShareLimitResetDatTick", &GameData::__lastMapShareLimitResetDatTick),
    F("mapShareCount", &GameData::mapShareCount),
    F("additionalTurn", &GameData::additionalTurn),
    F("turnRandomSeed", &GameData::turnRandomSeed),
    F("totalTurn", &GameData::totalTurn),
    F("__advAutoTapExpireDateTick", &GameData::__advAutoTapExpireDateTick),
    F("__divoDPGaveDateTick", &GameData::__divoDPGaveDateTick),
    F("dataBackupInfo", &GameData::dataBackupInfo)};
}  // namespace

SAVE_RECORD_FORMAT(GameData::EachRaceData, kGameDataEachRaceDataFormat)
SAVE_RECORD_FORMAT(GameData, kGameDataFormat)

namespace {

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

void HoldDragon(DragonData& dragon, LoadedRange& range) {
  range.Hold("the contract period", dragon.__contractPeriod, 0, AppConst::MaxContractPeriod);
  // The period was held to its range just above because it is the upper limit for the turn; in the
  // other order the turn would be measured against an unchecked period.
  range.Hold("the contract turn", dragon.__contractTurn, 0, dragon.__contractPeriod);
  range.Hold("the recontract count", dragon.recontractNum, 0, kIntMax);
  range.Hold("the dragon's prize", dragon.prize, 0, kIntMax);
  if (auto& result = dragon.battleResult) {
    range.Hold("the dragon's battles", result->totalBattle, 0, kIntMax);
    // Wins are limited by the battles already held: 9 wins in 5 battles are out of range, as at
    // most 5 fit.
    range.Hold("the dragon's wins", result->totalWin, 0, result->totalBattle);
  }
}

void HoldItems(Inventory& inventory, LoadedRange& range) {
  for (auto& [id, item] : inventory._itemDict) {
    if (!item) continue;
    const MasterData::Item* row = MasterData::Item::Select(id);
    const bool treasure = row && row->category() == MasterEnum::ItemCategory::ItemCategory_Treasure;
    // An item without a row gets the general limit.
    const int32_t max = treasure ? VarietyParam::instance().TreasureMaxPossessNum : AppConst::ItemMaxNum;
    // The limit is fitted into 16 bits before the cast, so a setting of 40000 becomes 32767
    // instead of wrapping to a negative number.
    range.Hold("the count of item " + std::to_string(static_cast<int32_t>(id)), item->num, 0,
               static_cast<int16_t>(std::clamp<int32_t>(max, 0, std::numeric_limits<int16_t>::max())));
  }
}

void HoldRecords(RecordData& records, LoadedRange& range) {
  // Pointers to members let one loop check the counters; a counter added to RecordData has to be
  // added to this list as well.
  for (int32_t RecordData::*counter :
       {&RecordData::bredNum, &RecordData::earnMoney, &RecordData::adventureNum, &RecordData::mapUseNum,
        &RecordData::mapGetNum, &RecordData::mapShareNum, &RecordData::advTapNum, &RecordData::appearBalloonNum,
        &RecordData::appearRareBalloonNum, &RecordData::balloonTapNum, &RecordData::achievedNum, &RecordData::battleNum,
        &RecordData::PvPNum, &RecordData::battlePoint, &RecordData::championTurn, &RecordData::winNum,
        &RecordData::maxGaveDamage}) {
    range.Hold("a lifetime count", records.*counter, 0, kIntMax);
  }
}

// Money, points, turns and counts as the rules keep them, whatever the file held (before anything is
// worked out from them).
void HoldToRanges(GameData& game, LoadedRange& range) {
  range.Hold("the money", game.__money, 0, GameData::MoneyMax);
  range.Hold("the daily points", game.dailyPoint, 0, GameData::DailyPointMax);
  range.Hold("the maps shared today", game.mapShareCount, 0, kIntMax);
  range.Hold("the total turns", game.totalTurn, 0, kIntMax);
  range.Hold("the additional turns", game.additionalTurn, 0, kIntMax);
  // Parts may still be null here, since this runs before InstantiateMember creates them.
  if (game.currentDragon) HoldDragon(*game.currentDragon, range);
  if (game.inventory) HoldItems(*game.inventory, range);
  if (game.recordData) HoldRecords(*game.recordData, range);
  if (auto& breeder = game.breederData) {
    range.Hold("the breeder's experience", breeder->exp, 0, BreederData::ExpMax);
    range.Hold("the skill points", breeder->skillPoint, 0, kIntMax);
  }
}

// Puts a day into one number that sorts like the calendar and ignores the time of day: year 5,
// month 3, day 9 gives 50309.
int32_t CalendarNumber(const eng::sys::DateTime& d) {
  return d.Year() * 10000 + d.Month() * 100 + d.Day();
}

}  // namespace

std::shared_ptr<GameData> GameData::current() {
  return GameDataManager::gameData();
}

void GameData::Save() {
  // Without a manager nothing is saved and the caller is not told.
  if (GameDataManager* store = GameDataManager::instance()) store->SaveGameData();
}

void GameData::Initialize() {
  eng::Log::Info("GameData.Initialize");
  version = Utility::ConvertVersionAtoI(eng::Application::version());
  releaseVer = ReleaseVersion;
  InstantiateMember();
  // Assigned directly rather than through AddMoney, so the starting money does not count as
  // earned.
  __money = InitialMoney;
  muteBGM = false;
  muteSE = false;
  UpdateTurnRandomSeed();
}

// Creates what is null and leaves the rest alone, so a loaded record keeps its parts and one that
// lacks a part gets a fresh one. A present uuid is kept, which lets it identify the same record
// across loads.
void GameData::InstantiateMember() {
  if (!uuid || uuid->empty()) uuid = eng::sys::Guid::NewGuid().ToString();
  if (!advData) advData = std::make_shared<ADVData>();
  if (!advOpenData) {
    advOpenData = std::make_shared<ADVOpenData>();
    advOpenData->Initialize();
  }
  // The inventory has to come before the breeder, who starts with its first rod.
  if (!inventory) {
    inventory = std::make_shared<Inventory>();
    inventory->Initialize();
  }
  if (!breederData) {
    breederData = std::make_shared<BreederData>();
    breederData->Initialize(inventory->GetRod(0));
  }
  if (!shopOpenData) {
    shopOpenData = std::make_shared<ShopOpenData>();
    shopOpenData->Initialize();
  }
  if (!dpShopOpenData) {
    dpShopOpenData = std::make_shared<DPShopOpenData>();
    dpShopOpenData->Initialize();
  }
  if (!areanaData) {
    areanaData = std::make_shared<AreanaData>();
    areanaData->Initialize();
  }
  if (!championshipData) {
    championshipData = std::make_shared<ChampionshipData>();
    championshipData->Initialize();
  }
  if (!exAreanaData) {
    exAreanaData = std::make_shared<ExAreanaData>();
    exAreanaData->Initialize();
  }
  if (!achievementData) {
    achievementData = std::make_shared<AchievementData>();
    achievementData->Initialize();
  }
  if (!albumData) albumData = std::make_shared<AlbumData>();
  if (!recordData) recordData = std::make_shared<RecordData>();
  if (!medalData) medalData = std::make_shared<MedalData>();
  if (!pvpData) pvpData = std::make_shared<PvPData>();
  if (!pvpMemberData) {
    pvpMemberData = std::make_shared<PvPMember>();
    pvpMemberData->SetDefaultDragonToEmptySlot();
  }
  if (!systemFlagData) systemFlagData = std::make_shared<SystemFlagData>();
  if (!eventData) {
    eventData = std::make_shared<EventData>();
    eventData->Initialize();
  }
  if (!foodConsumeData) foodConsumeData = std::make_shared<FoodConsumeData>();
  if (!clock) clock = std::make_shared<GameClock>();
  if (!timeTreasureBoxData) timeTreasureBoxData = std::make_shared<TimeTreasureBoxData>();
  if (!dataBackupInfo) dataBackupInfo = std::make_shared<DataBackupInfo>();
}

void GameData::OnLoad() {
  eng::Log::Info("GameData.OnLoad. version:" + std::to_string(version) + ", releaseVer:" + std::to_string(releaseVer));
  LoadedRange range;
  HoldToRanges(*this, range);
  range.Report("The saved game");
  // A record may have no current dragon, and InstantiateMember does not create one, hence the
  // test.
  if (currentDragon) currentDragon->OnLoad(nullptr);
  // From here on the parts exist, so their OnLoad calls need no null tests.
  InstantiateMember();
  systemFlagData->OnLoad();
  // Loaded ahead of the adventure and breeder data because both are handed the inventory.
  inventory->OnLoad();
  advData->OnLoad(*inventory);
  breederData->OnLoad(*inventory);
  areanaData->OnLoad();
  exAreanaData->OnLoad();
  championshipData->OnLoad();
  achievementData->OnLoad();
  albumData->OnLoad();
  pvpMemberData->OnLoad();
  eventData->OnLoad();
  eng::Log::Info("GameData.OnLoad. uuid:" + uuid.value_or(""));
}

// Adding needs recordData, which InstantiateMember provides. The money display is refreshed on
// request when adding, but spending refreshes it regardless of withUpdateUI.
void GameData::AddMoney(int32_t add, bool withUpdateUI) {
  // A negative amount is spending: it stops at 0 and earns nothing.
  if (add < 0) {
    // Widened before negating, because the lowest int32 has no positive int32 counterpart:
    // -2147483648 becomes 2147483648.
    ConsumeMoney(-int64_t{add});
    return;
  }
  __money += add;
  // The counter is 32-bit and counts the full amount, so it stops at its limit instead of wrapping.
  recordData->earnMoney = static_cast<int32_t>(std::clamp<int64_t>(
      int64_t{recordData->earnMoney} + add, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  // Capped after the earnings are counted: with 10 left up to the maximum, adding 50 raises the
  // money by 10 and the earnings by 50.
  if (__money > MoneyMax) __money = MoneyMax;
  if (withUpdateUI && IFooterDisplay::slot().current() != nullptr)
    IFooterDisplay::slot().current()->UpdateMoneyDisplay(true);
}

void GameData::ConsumeMoney(int64_t amount) {
  // Spending more than is there is not refused: paying 50 out of 30 leaves 0. A caller that must
  // not undersell has to compare the price first.
  __money = std::max<int64_t>(0, __money - amount);
  if (IFooterDisplay::slot().current() != nullptr) IFooterDisplay::slot().current()->UpdateMoneyDisplay(true);
}

void GameData::AddDP(int64_t add) {
  // Points beyond the maximum are lost.
  dailyPoint = std::min(dailyPoint + add, DailyPointMax);
}

void GameData::ConsumeDP(int32_t dp) {
  dailyPoint = std::max<int64_t>(0, dailyPoint - dp);
}

void GameData::UpdateTurnRandomSeed() {
  turnRandomSeed = eng::Random::Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

// Seeds the generator with the stored seed and then draws the next seed from that same generator.
// One stored seed thus fixes the turn's random sequence as well as the seeds that follow. Swapping
// the two lines would discard the stored seed unused.
void GameData::ApplyTurnRandomSeed() {
  eng::Random::InitState(turnRandomSeed);
  UpdateTurnRandomSeed();
}

// Replaces the arena data with a new object, so a pointer taken earlier still shows the old
// progress. The championship data is kept and resets itself, and exAreanaData is not touched.
void GameData::ResetAreanaData() {
  areanaData = std::make_shared<AreanaData>();
  areanaData->Initialize();
  if (championshipData) championshipData->ResetOnNewContract();
}

std::shared_ptr<GameData::EachRaceData> GameData::GetOrCreateEachRaceData(MasterEnum::DragonRace race) {
  // The reference matters: a race not seen before gets a null entry in the map, and the next line
  // fills that very entry.
  auto& entry = dataByRace[race];
  if (!entry) entry = std::make_shared<EachRaceData>();
  return entry;
}

// Not const, since asking about a new race adds its entry with the default rank.
AreanaRank GameData::GetHighestRank(MasterEnum::DragonRace race) {
  return GetOrCreateEachRaceData(race)->highestRank;
}

void GameData::UpdateHighestRank(MasterEnum::DragonRace race, AreanaRank rank) {
  const auto entry = GetOrCreateEachRaceData(race);
  // The record can rise but not fall, which relies on AreanaRank listing better ranks later.
  if (rank > entry->highestRank) entry->highestRank = rank;
}

int32_t GameData::GetMapShareCount() {
  // The check comes first, or a count from an earlier day would be returned.
  CheckMapShareCountReset();
  return mapShareCount;
}

void GameData::CheckMapShareCountReset() {
  const eng::sys::DateTime now = GameClock::Now();
  // Resets when the stored day is earlier than today; the same day or a later one leaves the count
  // alone. A stored tick of 0 lies far in the past, so the first check resets.
  if (CalendarNumber(lastMapShareLimitResetDate()) < CalendarNumber(now)) {
    mapShareCount = 0;
    lastMapShareLimitResetDate(now);
  }
}

eng::sys::DateTime GameData::lastMapShareLimitResetDate() const {
  return eng::sys::DateTime(__lastMapShareLimitResetDatTick);
}
void GameData::lastMapShareLimitResetDate(const eng::sys::DateTime& date) {
  __lastMapShareLimitResetDatTick = date.Ticks();
}

bool GameData::IsEnabledRodBurst() const {
  // An event that was not opened counts as not done, so the burst stays off until the story is
  // finished.
  return eventData && eventData->IsDoneEvent(MasterEnum::Event::Event_ZevezizStory);
}

eng::sys::DateTime GameData::advAutoTapExpireDate() const {
  return eng::sys::DateTime(__advAutoTapExpireDateTick);
}
void GameData::advAutoTapExpireDate(const eng::sys::DateTime& date) {
  __advAutoTapExpireDateTick = date.Ticks();
}
bool GameData::enabledADVAutoTap() const {
  // The moment of expiry itself still counts as enabled. A tick of 0 means long expired, so the
  // feature starts out off.
  return GameClock::Now() <= advAutoTapExpireDate();
}

eng::sys::DateTime GameData::divoDPGaveDate() const {
  return eng::sys::DateTime(__divoDPGaveDateTick);
}
void GameData::divoDPGaveDate(const eng::sys::DateTime& date) {
  __divoDPGaveDateTick = date.Ticks();
}
bool GameData::isDivoAbleToGiveDP() const {
  // Allows one gift per calendar day rather than every 24 hours: after a gift at 23:59 the next is
  // possible at midnight.
  return CalendarNumber(GameClock::Now()) > CalendarNumber(divoDPGaveDate());
}
