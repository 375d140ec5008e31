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

namespace MasterData {
class Ability;
class AbilityKind;
class DragonPersonality;
class DragonRace;
class Special;
}  // namespace MasterData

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
    const MasterData::Ability* data = nullptr;
    const MasterData::AbilityKind* kindData = nullptr;

    MasterEnum::Ability ID() const { return static_cast<MasterEnum::Ability>(__ID); }
    // Puts another ability into the slot; with the flag set, the current dragon's added statuses
    // follow (every caller that sets it changes a slot of the current dragon).
    void Change(MasterEnum::Ability newID, bool withInitializeAddedStatus);
    void OnLoad();
  };

  class Specials {
   public:
    static constexpr int32_t SlotNum = 3;
    std::vector<int16_t> __ary = std::vector<int16_t>(SlotNum, 0);
    std::array<const MasterData::Special*, SlotNum> mstAry{};

    int32_t Length() const { return SlotNum; }
    // Throws std::out_of_range for a slot outside 0 to 2.
    MasterEnum::Special Item(int32_t i) const;
    void Set(const std::vector<MasterEnum::Special>& setAry);
    const MasterData::Special* GetData(int32_t slot) const;
    void Change(MasterEnum::Special newID, int32_t oldSlot);
    void Change(MasterEnum::Special oldID, MasterEnum::Special newID);
    void OnLoad() { LoadMasterData(); }
    void LoadMasterData();
  };

  static constexpr int32_t AbilityMaxNum = 4;
  static constexpr int32_t StatusNum = 6;
  using Statuses = std::array<int32_t, StatusNum>;

  int32_t ID = 0;
  std::string IDStr;
  int32_t rank = 0;
  std::optional<std::string> name = std::string("no name");
  int8_t __contractTurn = 0;
  MasterEnum::DragonRace race{};
  const MasterData::DragonRace* raceData = nullptr;
  MasterEnum::DragonPersonality personality{};
  const MasterData::DragonPersonality* personalityData = nullptr;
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

  // A new contracted dragon of a race: rates drawn around 1 unless told not to, then the personality.
  static std::shared_ptr<DragonData> Create(MasterEnum::DragonRace race, bool ignoreStatusNoise);

  void InitializeAbilities(const std::vector<MasterEnum::Ability>& abilityIDs);
  void InitializeAddedStatus();

  int32_t contractTurn() const { return __contractTurn; }
  int32_t contractPeriod() const { return __contractPeriod; }
  int32_t GetRemainTurn() const { return contractPeriod() - contractTurn(); }
  void IncreaseTurn(int32_t addNum);
  void AddMaxTurn(int32_t turn);

  // Final statuses: base + added, never below 1.
  int32_t HP() const { return Final(0); }
  int32_t POW() const { return Final(1); }
  int32_t HIT() const { return Final(2); }
  int32_t DEF() const { return Final(3); }
  int32_t AVO() const { return Final(4); }
  int32_t SPD() const { return Final(5); }
  Statuses GetStatusValues() const;
  Statuses GetBaseStatusValues() const;
  Statuses GetAddedStatusValues() const { return addedStatusValues; }
  void SetBaseStatusValues(const Statuses& setValues);
  Statuses GetGrowStatusValues() const;

  int32_t GetTreasureNum() const;
  int32_t GetLearnedAiblityNum() const;
  int32_t GetLearnedSpecialNum() const;

 private:
  int32_t Final(int32_t status) const;
};

void Serialize(SaveWriter& w, const DragonData& v);
void Deserialize(const SaveNode& n, DragonData& v);
void Serialize(SaveWriter& w, const DragonData::BattleResult& v);
void Deserialize(const SaveNode& n, DragonData::BattleResult& v);
void Serialize(SaveWriter& w, const DragonData::AbilityData& v);
void Deserialize(const SaveNode& n, DragonData::AbilityData& v);
void Serialize(SaveWriter& w, const DragonData::Specials& v);
void Deserialize(const SaveNode& n, DragonData::Specials& v);
