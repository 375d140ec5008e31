#pragma once
// One dragon: race and personality, six statuses (HP, POW, HIT, DEF, AVO, SPD, always in that order),
// four ability slots, three special slots, contract turns, arena rank, prize money and battle record.
#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/sys/DateTime.h"
#include "foundation/MasterEnum/PvPDragonData.h"
#include "savedata/ITreasurePossession.h"
#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

namespace Network {
class DataDict;
}

namespace MasterData {
class Ability;
class AbilityKind;
class DragonPersonality;
class DragonRace;
class Enemy;
class Special;
}  // namespace MasterData

class DragonData : public ITreasurePossessNumObserver, public std::enable_shared_from_this<DragonData> {
 public:
  class BattleResult {
   public:
    int32_t totalBattle = 0;
    int32_t totalWin = 0;

    void Set(const BattleResult& src);
    // {"totalBattle", "totalWin"}; counts read from outside are kept at 0 or above.
    nlohmann::ordered_json ToDictionary() const;
    static std::shared_ptr<BattleResult> FromDictionary(const Network::DataDict& dict);
    std::string ToString() const;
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
  // Drawn rates lie around 1; a loaded rate beyond this (or below 0) is clamped, NaN becomes 1.
  static constexpr float MaxIndividualRate = 10.0f;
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
  // An opponent from an enemy preset: it observes nothing, and counts the row's treasures (if any)
  // instead of the inventory's.
  static std::shared_ptr<DragonData> CreateFromEnemy(const MasterData::Enemy& enemy);
  // The same from a PvP preset (with its name, rank and contract date) or a test preset (name and
  // rank); none, logged, for an id without a row.
  static std::shared_ptr<DragonData> CreateFromPvP(MasterEnum::PvPDragonData id);
  static std::shared_ptr<DragonData> DebugCreate(const std::string& debugDragonID);
  // A random dragon of the automatic battle harness: the seed reseeds the shared generator and picks
  // the race; the same seed and master data give the same dragon.
  static std::shared_ptr<DragonData> CreateRandom(int32_t randomSeed);
  static std::shared_ptr<DragonData> CreateRandom(MasterEnum::DragonRace race);
  // The dictionary form of the PvP team records: base statuses, slot ids and the treasure count the
  // dragon counts now (individual rates and added statuses are not part of it).
  nlohmann::ordered_json ToDictionary() const;
  // A dragon from its dictionary form, which comes from outside: amounts are kept within their rules,
  // ids without a row here leave an empty slot, and it counts exactly the transmitted treasures.
  static std::shared_ptr<DragonData> FromDictionary(const nlohmann::ordered_json& dict);
  // "(" + the dictionary form as indented JSON + ")", for the diagnostic log.
  std::string ToString() const;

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
  // Base statuses, stored as signed 16-bit.
  int32_t baseHP() const { return _baseHP; }
  int32_t basePOW() const { return _basePOW; }
  int32_t baseHIT() const { return _baseHIT; }
  int32_t baseDEF() const { return _baseDEF; }
  int32_t baseAVO() const { return _baseAVO; }
  int32_t baseSPD() const { return _baseSPD; }
  void baseHP(int32_t v) { _baseHP = static_cast<int16_t>(v); }
  void basePOW(int32_t v) { _basePOW = static_cast<int16_t>(v); }
  void baseHIT(int32_t v) { _baseHIT = static_cast<int16_t>(v); }
  void baseDEF(int32_t v) { _baseDEF = static_cast<int16_t>(v); }
  void baseAVO(int32_t v) { _baseAVO = static_cast<int16_t>(v); }
  void baseSPD(int32_t v) { _baseSPD = static_cast<int16_t>(v); }
  int32_t addedHP() const { return addedStatusValues[0]; }
  int32_t addedPOW() const { return addedStatusValues[1]; }
  int32_t addedHIT() const { return addedStatusValues[2]; }
  int32_t addedDEF() const { return addedStatusValues[3]; }
  int32_t addedAVO() const { return addedStatusValues[4]; }
  int32_t addedSPD() const { return addedStatusValues[5]; }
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
  template <class Row>
  static std::shared_ptr<DragonData> FromPresetRow(const Row& row);
  // The largest base status a record can hold.
  static constexpr Statuses StoredStatusMax = {INT16_MAX, INT16_MAX, INT16_MAX, INT16_MAX, INT16_MAX, INT16_MAX};
  // Base statuses from a table row or a dictionary, kept within 0 … `highest`.
  void SetBaseStatusesWithin(const Statuses& values, const Statuses& highest);
};

void Serialize(SaveWriter& w, const DragonData& v);
void Deserialize(const SaveNode& n, DragonData& v);
void Serialize(SaveWriter& w, const DragonData::BattleResult& v);
void Deserialize(const SaveNode& n, DragonData::BattleResult& v);
void Serialize(SaveWriter& w, const DragonData::AbilityData& v);
void Deserialize(const SaveNode& n, DragonData::AbilityData& v);
void Serialize(SaveWriter& w, const DragonData::Specials& v);
void Deserialize(const SaveNode& n, DragonData::Specials& v);
