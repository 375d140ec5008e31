#pragma once
// Limits and tables fixed in the program, and the few values derived from the master data.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "foundation/MasterEnum/ADVLocation.h"
#include "foundation/MasterEnum/Event.h"
#include "foundation/MasterEnum/Item.h"
#include "foundation/MasterEnum/Rod.h"

class AppConst {
 public:
  static constexpr int32_t ReleaseVersion = 6;
  static constexpr int32_t PvPNetDataVersion = 6;
  static constexpr int32_t MapSerializedVersion = 6;
  static constexpr int32_t MapUIDLength = 6;
  static constexpr int32_t MaxDamage = 9999;
  static constexpr int32_t RoundMaxNum = 5;
  static constexpr int32_t ItemMaxNum = 999;
  static constexpr int32_t MapMaxNum = 60;
  static constexpr int64_t MaxMoney = 999999999;
  static constexpr int32_t MaxContractPeriod = 70;
  static constexpr int32_t MaxInitialContractPeriod = 50;
  static constexpr int32_t BreederExpMax = 999999999;
  static constexpr int32_t EventConcurrentHappenLimit = 3;
  static constexpr int32_t UltimateRodNumLimit = 9;
  // In full-width characters; the name check counts full-width as 2 and allows 16.
  static constexpr int32_t NameLengthMax = 8;
  static constexpr int32_t ChampionshipBattleNum = 3;
  static constexpr int32_t PvPTeamUnitSize = 3;
  static constexpr MasterEnum::Rod InitialEquipRod = MasterEnum::Rod::Rod_0001;
  static constexpr MasterEnum::Item GoldItemID = MasterEnum::Item::Item_0501;
  static constexpr MasterEnum::Item DailyPointItemID = MasterEnum::Item::Item_0502;
  static constexpr MasterEnum::Item PresentItemID = MasterEnum::Item::Item_0900;
  static constexpr MasterEnum::Item MorshmydeathContractItemID = MasterEnum::Item::Item_0713;
  static constexpr int32_t BackUpAgainElapsedDays = 30;
  static constexpr MasterEnum::Event RareDestinationUnlockEventID = MasterEnum::Event::Event_MarpoloStory;

  // Per status, HP POW HIT DEF AVO SPD.
  static constexpr std::array<int32_t, 6> StatusMaxValueArray = {9999, 1999, 1999, 1999, 1999, 1999};
  static constexpr std::array<int32_t, 6> StatusNotWellGrowArray = {30, 7, 4, 4, 4, 4};
  static constexpr std::array<int32_t, 6> StatusWellGrowArray = {60, 12, 16, 16, 16, 16};
  static constexpr std::array<int32_t, 6> StatusVeryWellGrowArray = {80, 16, 24, 24, 24, 24};
  static constexpr std::array<int32_t, 6> StatusUltimateWellGrowArray = {120, 24, 36, 36, 36, 36};
  // The third is the rare cave.
  static constexpr std::array<MasterEnum::ADVLocation, 3> RareADVLocations = {
      MasterEnum::ADVLocation::Rare1, MasterEnum::ADVLocation::Rare2, MasterEnum::ADVLocation::Rare3};
  static constexpr std::array<const char*, 6> StatusGuageBarSpriteNames = {
      "st_gauge_bar_01", "st_gauge_bar_02", "st_gauge_bar_03", "st_gauge_bar_04", "st_gauge_bar_05", "st_gauge_bar_06"};
  static std::string PlayerBoySPA_ShortFilename();
  static std::string PlayerGirlSPA_ShortFilename();
  static constexpr eng::Vector2 ItemIconOffset = {0, 7};

  static int32_t SortingLayerID_BG();
  static int32_t SortingLayerID_Object();
  static int32_t SortingLayerID_Default();
  static int32_t SortingLayerID_Effect();

  static bool IsRareADV(MasterEnum::ADVLocation location);
  static bool IsRareADVDestCave(MasterEnum::ADVLocation location);

  static const std::string& ColorCodePaleRed();
  // 0, and empty lists, until the master data is preprocessed.
  static float ADVStatusGrowRateMax();
  static const std::vector<std::string>& StatusLabelArray();
  static const std::vector<std::string>& AreanaRankTitle();

  // Called by the master-data preprocessing, again after every language switch, with the largest
  // growth rate of the courses and the status maps.
  static void OnMasterDataPreprocess(float advStatusGrowRateMax);
};
