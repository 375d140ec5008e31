/*
 * Assembles save records in memory from constants, arguments and loop indices, so the values set
 * here are the same on each run. FullDragon, FullMap and FullResult make the parts and return new
 * objects on each call, and FullGameData puts them together into one game record. FullMapHistory
 * and FullPvPMatch make two further records that stand apart from it. A member that nothing here
 * sets keeps its default, so a newly stored one has to be added by hand.
 */
#pragma once
// Records with every stored member filled, for round trips, the benchmark and the fuzz seeds.
#include <memory>
#include <string>

#include "engine/sys/DateTime.h"
#include "savedata/GameData.h"
#include "savedata/MapHistoryData.h"
#include "savedata/PvPMatchData.h"

namespace sample {

// An unchecked cast: the number does not need a row in the master data.
template <class E>
E Id(int32_t v) {
  return static_cast<E>(v);
}

// Only the day differs, within March 2024, so it must stay between 1 and 31. The kind is Local, so
// the time is not marked as UTC.
inline eng::sys::DateTime LocalDate(int day) {
  return eng::sys::DateTime(2024, 3, day, 10, 30, 15, eng::sys::DateTimeKind::Local);
}

// The seed goes into ID, name and race alone: seed 21 gives ID 121, "Dragon 21" and race 121, and
// the other values are the same for each dragon.
inline std::shared_ptr<DragonData> FullDragon(int32_t seed) {
  auto d = std::make_shared<DragonData>();
  d->ID = 100 + seed;
  d->rank = 5;
  d->name = "Dragon " + std::to_string(seed);
  d->__contractTurn = 28;
  d->race = Id<MasterEnum::DragonRace>(100 + seed);
  d->personality = Id<MasterEnum::DragonPersonality>(3);
  // battleResult here and specials below are written through without being created, so the
  // DragonData constructor must have made them. The ability slots are filled with new objects
  // instead.
  d->battleResult->totalBattle = 40;
  d->battleResult->totalWin = 31;
  d->prize = 123456;
  d->_baseHP = 9999;
  d->_basePOW = 1999;
  d->_baseHIT = 1500;
  d->_baseDEF = 1200;
  d->_baseAVO = 800;
  d->_baseSPD = 1700;
  for (int i = 0; i < DragonData::AbilityMaxNum; ++i) {
    d->abilities[i] = std::make_shared<DragonData::AbilityData>();
    d->abilities[i]->__ID = static_cast<int16_t>(10 + i);
  }
  d->specials->__ary = {101, 202, 303};
  d->aiSetID = 801;
  d->__contractPeriod = 70;
  // Apart from 1.0 none of these is exact in binary, so a text form that drops digits shows up in
  // a comparison.
  d->individualRates = {0.95f, 1.05f, 1.0f, 0.9f, 1.1f, 1.02f};
  d->contractDate = LocalDate(1);
  d->recontractNum = 2;
  return d;
}

inline std::shared_ptr<MapData> FullMap(int32_t i) {
  auto m = std::make_shared<MapData>();
  // Index 7 gives "M10007" and category 2, since categories run 1, 2, 3 and repeat. The index is
  // also narrowed to int16_t below, so it should stay under 32768.
  m->UID = "M" + std::to_string(10000 + i);
  m->category = Id<MasterEnum::MapCategory>(1 + i % 3);
  m->level = MapLevel::Gold;
  m->masterIDs = {1, 2, 3, static_cast<int16_t>(i)};
  m->earnReason = MapEarnReason::Share;
  m->shared = true;
  m->usableCount = 2;
  m->newMark = true;
  return m;
}

inline std::shared_ptr<ADVResult> FullResult() {
  auto r = std::make_shared<ADVResult>();
  r->initialize = true;
  r->applied = true;
  r->caveBattleResult = ADVResult::CaveBattleResult::Win;
  r->gotExp = 120;
  // Six different numbers, so two swapped stats cannot compare equal.
  r->HP = 1;
  r->POW = 2;
  r->HIT = 3;
  r->DEF = 4;
  r->AVO = 5;
  r->SPD = 6;
  r->levelupAbility = Id<MasterEnum::Ability>(11);
  r->levelupSpecial = Id<MasterEnum::Special>(22);
  r->learningAbilities = {Id<MasterEnum::Ability>(1), Id<MasterEnum::Ability>(2)};
  r->learningSpecials = {Id<MasterEnum::Special>(3)};
  r->items = {Id<MasterEnum::Item>(701), Id<MasterEnum::Item>(1001)};
  // Both this index and mapDataIndexInItems are 1, the second of the two entries in items.
  r->loseItemIndex = 1;
  r->mapData = FullMap(7);
  r->mapDataIndexInItems = 1;
  return r;
}

inline std::shared_ptr<GameData> FullGameData() {
  auto g = std::make_shared<GameData>();
  g->currentDragon = FullDragon(1);
  // Kept apart from the dragon's own battleResult, with 9 and 4 against 40 and 31, so mixing up
  // the two shows.
  g->currentDragonPvPBattleResult = std::make_shared<DragonData::BattleResult>();
  g->currentDragonPvPBattleResult->totalBattle = 9;
  g->currentDragonPvPBattleResult->totalWin = 4;

  g->breederData = std::make_shared<BreederData>();
  g->breederData->sex = Sex::Female;
  g->breederData->equipRodIndex = 2;
  g->breederData->skillPointConsumable = true;
  g->breederData->level = 30;
  g->breederData->exp = 45678;
  // Levels cycle through 1 to 4: skill 3 gets 4, skill 4 gets 1.
  for (int k = 1; k <= 15; ++k) g->breederData->skillLevelByID[Id<MasterEnum::BSkillKind>(k)] = k % 4 + 1;
  g->breederData->skillPoint = 12;
  g->breederData->boyEquipAcces = {Id<MasterEnum::Accessory>(1), Id<MasterEnum::Accessory>(2),
                                   Id<MasterEnum::Accessory>(3)};
  g->breederData->girlEquipAcces = {Id<MasterEnum::Accessory>(4), Id<MasterEnum::Accessory>(5),
                                    Id<MasterEnum::Accessory>(6)};

  g->advData = std::make_shared<ADVData>();
  g->advData->goingOn = true;
  for (int i = 0; i < 3; ++i) {
    auto d = std::make_shared<ADVData::Destination>();
    d->status = ADVData::DestStatus::Going;
    d->advID = Id<MasterEnum::ADV>(10 + i);
    // The same UID as the copy on the next line and as entry 7 of the inventory's map list, but
    // each map is a separate object.
    d->mapUID = "M10007";
    d->mapDataCopy = FullMap(7);
    d->takeTime = 60;
    d->startTime = LocalDate(2);
    // 12.5, and 30.25 and 5.5 below, are exact in binary, so they can be compared without a
    // tolerance.
    d->extraElapsedSec = 12.5f;
    d->result = FullResult();
    d->mapDiscountApplied = true;
    d->itemUseClickBooster1 = true;
    d->itemUseClickBooster2 = true;
    d->itemUseFastSpendner = true;
    d->fastSpendnerUseTime = LocalDate(3);
    d->fastSpendnerUsedRemainSeconds = 30.25f;
    d->extraElapsedSecBeforeFastSpender = 5.5f;
    for (int b = 0; b < 6; ++b) {
      auto balloon = std::make_shared<ADVData::Balloon>();
      *balloon = {true, 500 + b, b * 10, true, true, true};
      d->_balloons.push_back(balloon);
    }
    g->advData->destinations.push_back(d);
  }
  g->advData->cancel = true;
  g->advData->cancelDate = LocalDate(4);
  g->advData->clearCountForPresent = 7;
  g->advData->lastUpdateClockTicks = 63844000000000;

  g->advOpenData = std::make_shared<ADVOpenData>();
  for (int i = 1; i <= 8; ++i) {
    g->advOpenData->statusOfLocations[Id<MasterEnum::ADVLocation>(i)] = ADVOpenData::Status::Open;
    g->advOpenData->statusOfADVs[Id<MasterEnum::ADV>(i * 10)] = ADVOpenData::Status::NewMark;
  }

  g->inventory = std::make_shared<Inventory>();
  for (int i = 1; i <= 9; ++i) {
    auto rod = std::make_shared<Inventory::Rod>();
    rod->ID = Id<MasterEnum::Rod>(i);
    rod->newMark = true;
    // Rods 7 to 9 get two effects each, 7 and 8 for rod 7; the first six keep their default, so
    // both forms are there.
    if (i > 6) rod->effects = std::vector{Id<MasterEnum::RodEffect>(i), Id<MasterEnum::RodEffect>(i + 1)};
    g->inventory->_rodList.push_back(rod);
  }
  for (int i = 1; i <= 300; ++i) {
    auto item = std::make_shared<Inventory::Item>();
    // The dictionary key below is this same ID, 1001 to 1300; the two have to agree.
    item->ID = Id<MasterEnum::Item>(1000 + i);
    item->num = 999;
    item->newMark = true;
    g->inventory->_itemDict[item->ID] = item;
  }
  for (int i = 0; i < 60; ++i) g->inventory->_mapList.push_back(FullMap(i));
  g->inventory->_sharedMapBlackList = Inventory::MapFixedFIFO::Create(Inventory::SharedMapBlackListLength);
  // Slots are written by index, so the list created above needs room for at least 1000. Head and
  // count are then set by hand, with the head away from slot 0.
  for (int i = 0; i < 1000; ++i) g->inventory->_sharedMapBlackList->_uidArray[i] = "S" + std::to_string(100000 + i);
  g->inventory->_sharedMapBlackList->_head = 3;
  g->inventory->_sharedMapBlackList->_count = 1000;
  for (int p = 1; p <= 4; ++p) g->inventory->_contractItemByPosition[p] = Id<MasterEnum::ContractItem>(600 + p);

  g->shopOpenData = std::make_shared<ShopOpenData>();
  g->shopOpenData->existsAnyNewRod = g->shopOpenData->existsAnyNewFood = true;
  g->shopOpenData->existsAnyNewAbility = g->shopOpenData->existsAnyNewSpecial = true;
  // Looping over pointers in a braced list works because the four lists share one type; a list of
  // another type needs its own loop.
  for (auto* list : {&g->shopOpenData->openedRodList, &g->shopOpenData->openedFoodList,
                     &g->shopOpenData->openedAbilityList, &g->shopOpenData->openedSpecialList}) {
    for (int i = 1; i <= 20; ++i) list->push_back(std::make_shared<ShopOpenData::OpenProduct>(i, true));
  }
  g->dpShopOpenData = std::make_shared<DPShopOpenData>();
  g->dpShopOpenData->existsAnyNewAcce = g->dpShopOpenData->existsAnyNewContract = true;
  g->dpShopOpenData->existsAnyNewAbility = g->dpShopOpenData->existsAnyNewSpecial = true;
  g->dpShopOpenData->existsAnyNewMap = true;
  for (auto* list : {&g->dpShopOpenData->openedAcceList, &g->dpShopOpenData->openedContractList,
                     &g->dpShopOpenData->openedAbilityList, &g->dpShopOpenData->openedSpecialList,
                     &g->dpShopOpenData->openedMapList}) {
    for (int i = 1; i <= 10; ++i) list->push_back(std::make_shared<DPShopOpenData::OpenProduct>(i, true));
  }

  g->areanaData = std::make_shared<AreanaData>();
  g->exAreanaData = std::make_shared<ExAreanaData>();
  for (int r = 0; r < 6; ++r) {
    auto rank = std::make_shared<AreanaData::Rank>();
    auto exRank = std::make_shared<ExAreanaData::Rank>();
    rank->opened = rank->complete = exRank->opened = exRank->complete = true;
    for (int b = 0; b < 5; ++b) {
      // The ID is r * 10 + b, so rank 5, battle 4 is 54. It stays unique as long as a rank has at
      // most ten battles.
      rank->battleList.push_back(std::make_shared<AreanaData::Battle>(Id<MasterEnum::Areana>(r * 10 + b), true, b));
      exRank->battleList.push_back(
          std::make_shared<ExAreanaData::Battle>(Id<MasterEnum::ExAreana>(r * 10 + b), true, b));
    }
    g->areanaData->ranks.push_back(rank);
    g->exAreanaData->ranks.push_back(exRank);
  }
  g->areanaData->newOpened = g->exAreanaData->newOpened = true;
  g->championshipData = std::make_shared<ChampionshipData>();
  for (int c = 1; c <= 3; ++c) {
    auto category = std::make_shared<ChampionshipData::Category>();
    category->opened = category->complete = category->everCompleteStat = true;
    for (int b = 0; b < 4; ++b) {
      category->battleList.push_back(
          std::make_shared<ChampionshipData::Battle>(Id<MasterEnum::ChampionShip>(c * 10 + b), true, b));
    }
    g->championshipData->_categoryByRaceCategory[Id<MasterEnum::DragonRaceCategory>(c)] = category;
  }
  g->championshipData->newOpened = true;

  g->achievementData = std::make_shared<AchievementData>();
  for (int a = 1; a <= 40; ++a) {
    // Achievement 1 gets 3 and false, achievement 2 gets 6 and true, so the last flag takes both
    // values.
    g->achievementData->progressByID[Id<MasterEnum::Achievement>(a)] =
        std::make_shared<AchievementData::Progress>(a * 3, true, a % 2 == 0);
  }
  g->achievementData->newMark = true;

  g->albumData = std::make_shared<AlbumData>();
  for (int i = 0; i < 40; ++i) {
    // The 40 entries each carry a complete dragon of their own; the last flag is true at 0, 3, 6
    // and so on.
    g->albumData->dragonHistory.push_back(
        std::make_shared<AlbumData::DragonInfo>(1000 + i, FullDragon(i), LocalDate(5), i % 3 == 0));
  }
  for (int p = 1; p <= 20; ++p) g->albumData->unlockPersonByID.insert(Id<MasterEnum::Person>(p));
  g->albumData->newMarkPersonByID = {Id<MasterEnum::Person>(3), Id<MasterEnum::Person>(7)};
  g->albumData->newPerson = true;

  // Filled by position with 17 different numbers, so a counter read into the wrong member shows
  // up.
  g->recordData = std::make_shared<RecordData>(RecordData{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});

  g->medalData = std::make_shared<MedalData>();
  for (int m = 1; m <= 30; ++m) g->medalData->statusByID[Id<MasterEnum::Medal>(m)] = true;
  g->medalData->newMarkByID = {Id<MasterEnum::Medal>(2)};
  g->medalData->gotNewMedal = true;
  g->medalData->advRareDestAppearNumByLocID[Id<MasterEnum::ADVLocation>(3)] = 4;
  g->medalData->memoryBattleNumByPersonID[Id<MasterEnum::Person>(5)] = 6;

  g->pvpData = std::make_shared<PvPData>(PvPData{77, 3, 4, 2, 5, 100000, 5000, 42, true, true});
  g->pvpMemberData = std::make_shared<PvPMember>();
  for (int r = 1; r <= 3; ++r) {
    auto info = std::make_shared<PvPMember::DragonInfo>();
    info->data = FullDragon(20 + r);
    info->date = LocalDate(6);
    info->battleResult = std::make_shared<DragonData::BattleResult>(DragonData::BattleResult{5, 3});
    // FullDragon(20 + r) has race 120 + r, so the key matches the race of the dragon it holds:
    // 121, 122 and 123.
    g->pvpMemberData->dragonByRace[Id<MasterEnum::DragonRace>(120 + r)] = info;
  }
  // 0 is the current dragon; 121 and 122 are races put into dragonByRace above.
  g->pvpMemberData->teamDragonRaceList = {0, 121, 122};
  g->pvpMemberData->rodIndex = 1;

  g->systemFlagData = std::make_shared<SystemFlagData>();
  // Flags 0, 3, 6 and so on are set and those between keep their default, so a shifted flag is
  // noticed.
  for (int f = 0; f < SystemFlagData::FlagNum; f += 3) g->systemFlagData->SetFlag(f, true);

  g->eventData = std::make_shared<EventData>();
  g->eventData->advRareDestCaveIDs =
      std::vector<MasterEnum::ADVRareCave>{Id<MasterEnum::ADVRareCave>(1), Id<MasterEnum::ADVRareCave>(2)};
  for (int e = 1; e <= 10; ++e) {
    g->eventData->openEventList.push_back(
        std::make_shared<EventData::OpenEvent>(Id<MasterEnum::Event>(e), Id<MasterEnum::Episode>(e * 100)));
  }
  // A negative number here and -3 for the first lucky event below make a lost sign visible.
  g->eventData->happenEventList.push_back(
      std::make_shared<EventData::HappenEvent>(Id<MasterEnum::Event>(4), -12345, true));
  for (int i = 0; i < 4; ++i)
    g->eventData->happenLuckyEventList.push_back(std::make_shared<EventData::LuckyEvent>(i, i * 7 - 3, true));
  g->eventData->rodSmithEvent = std::make_shared<EventData::RodSmithEvent>(3, Id<MasterEnum::Rod>(50));
  g->eventData->dailyBattleEventList.push_back(
      std::make_shared<EventData::DailyBattleEvent>(Id<MasterEnum::Event>(30), 2, 638000000000000000));
  g->eventData->preferredLotteryList = {Id<MasterEnum::Event>(5)};

  g->foodConsumeData = std::make_shared<FoodConsumeData>(FoodConsumeData{3, 2, 1});
  g->autoBattle = g->muteBGM = g->muteSE = true;
  g->storyProgress = StoryProgress::DoneTutorial;
  g->clock = std::make_shared<GameClock>();
  g->clock->__lastDateTimeTicks = 638400000000000000;
  g->timeTreasureBoxData = std::make_shared<TimeTreasureBoxData>();
  // The tick values from here on that end in 1 to 6 are far above 2^53. Doubles near them are 128
  // apart, so a value that passed through a double would come back ending in 0.
  g->timeTreasureBoxData->__lastOpenTick = 638400000000000001;
  g->timeTreasureBoxData->mapDiscountable = true;
  g->timeTreasureBoxData->__mapDiscountConsumeTick = 638400000000000002;
  g->dailyPoint = 999999999;
  g->uuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
  g->version = 1002003;
  g->releaseVer = 6;
  g->__money = 999999999;
  for (int r = 1; r <= 8; ++r) {
    g->dataByRace[Id<MasterEnum::DragonRace>(100 + r)] = std::make_shared<GameData::EachRaceData>(AreanaRank::SS);
  }
  g->__lastMapShareLimitResetDatTick = 638400000000000003;
  g->mapShareCount = 3;
  g->additionalTurn = 15;
  // One above the smallest int32_t, so a narrower type or a lost sign would change it.
  g->turnRandomSeed = -2147483647;
  g->totalTurn = 321;
  g->__advAutoTapExpireDateTick = 638400000000000004;
  g->__divoDPGaveDateTick = 638400000000000005;
  g->dataBackupInfo = std::make_shared<DataBackupInfo>();
  g->dataBackupInfo->backupCode = "AB12CD34-pass1234";
  g->dataBackupInfo->_backupDateTick = 638400000000000006;
  return g;
}

inline std::shared_ptr<MapHistoryData> FullMapHistory() {
  auto h = std::make_shared<MapHistoryData>();
  for (int i = 0; i < 4; ++i) {
    auto m = std::make_shared<MapHistoryData::Map>();
    m->_url = "scalegrove://map?d=" + std::to_string(i);
    m->_date = LocalDate(10 + i);
    m->_newMark = i % 2 == 0;
    h->_mapList.push_back(m);
  }
  return h;
}

inline std::shared_ptr<PvPMatchData> FullPvPMatch() {
  auto p = std::make_shared<PvPMatchData>();
  for (int i = 0; i < 10; ++i) {
    auto m = std::make_shared<PvPMatchData::Memory>();
    m->userId = 5000 + i;
    // Ten users share five days: users 5000 and 5005 both get the 20th.
    m->lastMatchDate = LocalDate(20 + i % 5);
    p->matchMemories.push_back(m);
  }
  return p;
}

}  // namespace sample
