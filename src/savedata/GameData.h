/*
 * Declares the saved state of one game and the small checks made on it. The sub-records hang on
 * shared pointers that start null, so a default-constructed GameData is only a shell. The store
 * then takes one of two paths: a record it made new gets Initialize, a record read from a file
 * gets OnLoad, and in both cases the store already holds the record when the call comes. The
 * balance checks are inline and change nothing.
 */
#pragma once
// The one record of a player's progress. It holds every other progress record and the values that
// belong to none of them; the save store owns the single live instance.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/sys/DateTime.h"
#include "savedata/ADVData.h"
#include "savedata/ADVOpenData.h"
#include "savedata/AchievementData.h"
#include "savedata/AlbumData.h"
#include "savedata/AreanaData.h"
#include "savedata/AreanaRank.h"
#include "savedata/BreederData.h"
#include "savedata/ChampionshipData.h"
#include "savedata/DPShopOpenData.h"
#include "savedata/DataBackupInfo.h"
#include "savedata/DragonData.h"
#include "savedata/EventData.h"
#include "savedata/ExAreanaData.h"
#include "savedata/FoodConsumeData.h"
#include "savedata/GameClock.h"
#include "savedata/ISaveData.h"
#include "savedata/Inventory.h"
#include "savedata/MasterIds.h"
#include "savedata/MedalData.h"
#include "savedata/PvPData.h"
#include "savedata/PvPMember.h"
#include "savedata/RecordData.h"
#include "savedata/SaveFormat.h"
#include "savedata/ShopOpenData.h"
#include "savedata/SystemFlagData.h"
#include "savedata/TimeTreasureBoxData.h"

// IsInTutorial compares with DoneTutorial for equality, not by order. A step added after it with
// value 8 would therefore count as being in the tutorial again.
enum class StoryProgress : int32_t {
  Initial = 0,
  GotoAdvScene = 1,
  SelectAdvCourse = 2,
  PlayAdv = 3,
  GotoAreana = 4,
  SelectEnemy = 5,
  PlayBattle = 6,
  DoneTutorial = 7,
};

class GameData : public ISaveData {
 public:
  class EachRaceData {
   public:
    // A race's entry starts at D, so a freshly made entry already holds a valid rank.
    AreanaRank highestRank = AreanaRank::D;
  };

  static constexpr int32_t ReleaseVersion = 6;
  // Stays below the int32_t limit of 2147483647, so a balance within this cap can still be named
  // in full by the int32_t amount of IsMoneyEnought.
  static constexpr int64_t MoneyMax = 999999999;
  static constexpr int64_t DailyPointMax = 999999999;
  static constexpr int64_t InitialMoney = 5000;

  std::optional<std::string> uuid;
  int32_t version = 0;
  int32_t releaseVer = 0;
  std::shared_ptr<DragonData> currentDragon;
  std::shared_ptr<DragonData::BattleResult> currentDragonPvPBattleResult;
  std::shared_ptr<BreederData> breederData;
  std::shared_ptr<ADVData> advData;
  std::shared_ptr<ADVOpenData> advOpenData;
  std::shared_ptr<Inventory> inventory;
  std::shared_ptr<ShopOpenData> shopOpenData;
  std::shared_ptr<DPShopOpenData> dpShopOpenData;
  std::shared_ptr<AreanaData> areanaData;
  std::shared_ptr<ChampionshipData> championshipData;
  std::shared_ptr<ExAreanaData> exAreanaData;
  std::shared_ptr<AchievementData> achievementData;
  std::shared_ptr<AlbumData> albumData;
  std::shared_ptr<RecordData> recordData;
  std::shared_ptr<MedalData> medalData;
  std::shared_ptr<PvPData> pvpData;
  std::shared_ptr<PvPMember> pvpMemberData;
  std::shared_ptr<SystemFlagData> systemFlagData;
  std::shared_ptr<EventData> eventData;
  std::shared_ptr<FoodConsumeData> foodConsumeData;
  // 64 bits wide because a sum can pass the 32-bit range: 999999999 held plus an added 2147483647
  // gives 3147483646, which an int32_t could not hold.
  int64_t __money = 0;
  // The values are pointers, so indexing with a race that has no entry would insert a null one.
  // Use find or GetOrCreateEachRaceData instead.
  std::map<MasterEnum::DragonRace, std::shared_ptr<EachRaceData>> dataByRace;
  bool autoBattle = false;
  bool muteBGM = false;
  bool muteSE = false;
  int64_t __lastMapShareLimitResetDatTick = 0;
  int32_t mapShareCount = 0;
  int32_t additionalTurn = 0;
  StoryProgress storyProgress = StoryProgress::Initial;
  int32_t turnRandomSeed = 0;
  std::shared_ptr<GameClock> clock;
  int32_t totalTurn = 0;
  std::shared_ptr<TimeTreasureBoxData> timeTreasureBoxData;
  int64_t __advAutoTapExpireDateTick = 0;
  int64_t dailyPoint = 0;
  int64_t __divoDPGaveDateTick = 0;
  std::shared_ptr<DataBackupInfo> dataBackupInfo;

  // The record held by the save store; none until its load step has run.
  static std::shared_ptr<GameData> current();
  // Writes the current record to its file now.
  static void Save();

  void Initialize();
  void InstantiateMember();
  // Runs on records read from a file, not on new ones; set-up that both kinds need has to be
  // reached from Initialize as well.
  void OnLoad() override;

  int64_t GetMoney() const { return __money; }
  // The exact price is enough: 5000 held covers 5000 but not 5001. It only tests, so the money is
  // taken by a separate ConsumeMoney call.
  bool IsMoneyEnought(int32_t amount) const { return GetMoney() >= amount; }
  void AddMoney(int32_t add, bool withUpdateUI);
  void ConsumeMoney(int64_t amount);

  void AddDP(int64_t add);
  bool IsDPEnough(int32_t dp) const { return dailyPoint >= dp; }
  void ConsumeDP(int32_t dp);

  void UpdateTurnRandomSeed();
  void ApplyTurnRandomSeed();

  void ResetAreanaData();

  std::shared_ptr<EachRaceData> GetOrCreateEachRaceData(MasterEnum::DragonRace race);
  AreanaRank GetHighestRank(MasterEnum::DragonRace race);
  void UpdateHighestRank(MasterEnum::DragonRace race, AreanaRank rank);

  int32_t GetMapShareCount();
  void CheckMapShareCountReset();
  eng::sys::DateTime lastMapShareLimitResetDate() const;
  void lastMapShareLimitResetDate(const eng::sys::DateTime& date);

  bool IsEnabledRodBurst() const;
  eng::sys::DateTime advAutoTapExpireDate() const;
  void advAutoTapExpireDate(const eng::sys::DateTime& date);
  bool enabledADVAutoTap() const;
  eng::sys::DateTime divoDPGaveDate() const;
  void divoDPGaveDate(const eng::sys::DateTime& date);
  bool isDivoAbleToGiveDP() const;
  bool IsInTutorial() const { return storyProgress != StoryProgress::DoneTutorial; }
};

void Serialize(SaveWriter& w, const GameData& v);
// Fills an object the caller has already constructed.
void Deserialize(const SaveNode& n, GameData& v);
void Serialize(SaveWriter& w, const GameData::EachRaceData& v);
void Deserialize(const SaveNode& n, GameData::EachRaceData& v);
