#pragma once
// One dragon: race and personality, six statuses (HP, POW, HIT, DEF, AVO, SPD, always in that order),
// four ability slots, three special slots, contract turns, arena rank, prize money and battle record.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sys/DateTime.h"
#include "savedata/ITreasurePossession.h"
#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

class DragonData : public ITreasurePossessNumObserver, public std::enable_shared_from_this<DragonData> {
 public:
  class BattleResult {
   public:
    int32_t totalBattle = 0;
    int32_t totalWin = 0;
  };

  class AbilityData {
   public:
    int16_t __ID = 0;
    MasterEnum::Ability ID() const { return static_cast<MasterEnum::Ability>(__ID); }
  };

  class Specials {
   public:
    static constexpr int32_t SlotNum = 3;
    std::vector<int16_t> __ary = std::vector<int16_t>(SlotNum, 0);
    int32_t Length() const { return SlotNum; }
  };

  static constexpr int32_t AbilityMaxNum = 4;
  static constexpr int32_t StatusNum = 6;

  int32_t ID = 0;
  std::string IDStr;
  int32_t rank = 0;
  std::optional<std::string> name = std::string("no name");
  int8_t __contractTurn = 0;
  MasterEnum::DragonRace race{};
  MasterEnum::DragonPersonality personality{};
  std::shared_ptr<BattleResult> battleResult = std::make_shared<BattleResult>();
  int32_t prize = 0;
  std::array<int32_t, StatusNum> addedStatusValues{};
  int16_t _baseHP = 0;
  int16_t _basePOW = 0;
  int16_t _baseHIT = 0;
  int16_t _baseDEF = 0;
  int16_t _baseAVO = 0;
  int16_t _baseSPD = 0;
  std::vector<std::shared_ptr<AbilityData>> abilities = std::vector<std::shared_ptr<AbilityData>>(AbilityMaxNum);
  std::shared_ptr<Specials> specials = std::make_shared<Specials>();
  int32_t aiSetID = 0;
  int8_t __contractPeriod = 0;
  std::vector<float> individualRates = std::vector<float>(StatusNum, 1.0f);
  eng::sys::DateTime contractDate;
  int32_t recontractNum = 0;
  std::shared_ptr<ITreasurePossession> _treasurePossession;

  // Completes a record read from a save or built from a dictionary: rebuilds what is not stored and
  // starts observing the treasure source (the live inventory unless an override is given).
  void OnLoad(std::shared_ptr<ITreasurePossession> treasurePossessionOverride);
  void OnTreasurePossesNumChanged() override;
};

void Serialize(SaveWriter& w, const DragonData& v);
void Deserialize(const SaveNode& n, DragonData& v);
void Serialize(SaveWriter& w, const DragonData::BattleResult& v);
void Deserialize(const SaveNode& n, DragonData::BattleResult& v);
void Serialize(SaveWriter& w, const DragonData::AbilityData& v);
void Deserialize(const SaveNode& n, DragonData::AbilityData& v);
void Serialize(SaveWriter& w, const DragonData::Specials& v);
void Deserialize(const SaveNode& n, DragonData::Specials& v);
