#pragma once
// The adventure under way: its destinations in travel order, each with its own real-time clock.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sys/DateTime.h"
#include "savedata/ADVResult.h"
#include "savedata/MapData.h"
#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

namespace MasterData {
class ADV;
}
class Inventory;

class ADVData {
 public:
  enum class DestStatus : int32_t { WaitStart = 0, Going = 1, Finish = 2 };

  class Balloon {
   public:
    bool rare = false;
    int32_t prize = 0;
    int32_t time = 0;
    bool broken = false;
    bool skip = false;
    bool seenByPlayer = false;
  };

  class Destination {
   public:
    DestStatus status = DestStatus::WaitStart;
    MasterEnum::ADV advID{};
    std::optional<std::string> mapUID;
    std::shared_ptr<MapData> mapDataCopy;
    int32_t takeTime = 0;
    eng::sys::DateTime startTime;
    float extraElapsedSec = 0;
    std::shared_ptr<ADVResult> result;
    bool mapDiscountApplied = false;
    bool itemUseClickBooster1 = false;
    bool itemUseClickBooster2 = false;
    bool itemUseFastSpendner = false;
    eng::sys::DateTime fastSpendnerUseTime;
    float fastSpendnerUsedRemainSeconds = 0;
    float extraElapsedSecBeforeFastSpender = 0;
    std::vector<std::shared_ptr<Balloon>> _balloons;

    // Game-clock seconds run so far, taps and the fast spender included; keeps growing after time is up.
    float CalcElapsedSeconds() const;
    // With the fast spender considered the remaining clock seconds become real seconds.
    float CalcRemainSeconds(bool considerFastTimeSpender) const;
    bool IsTimeExpired() const;
    eng::sys::DateTime CalcFinishedDateTime() const;
    void UseFastSpender();
    bool IsCave() const;
    std::string GetADVName() const;
    void InitializeBalloon(const MasterData::ADV& row);
    void InitializeBalloon(int32_t takeTime, const MapData& mapData);
    void InitializeBalloon(int32_t takeTime, int32_t balMinNum, int32_t balMaxNum, int32_t balRareRate,
                           int32_t balGoldR, int32_t balGoldN);
    static int32_t CompareBalloon(const Balloon& a, const Balloon& b) { return a.time - b.time; }
    // Takes a copy of the used map again when the saved record lacks one.
    void OnLoad(const Inventory& inventory);
    std::string ToString() const;
  };

  bool goingOn = false;
  std::vector<std::shared_ptr<Destination>> destinations;
  bool cancel = false;
  eng::sys::DateTime cancelDate;
  int32_t clearCountForPresent = 0;
  int64_t lastUpdateClockTicks = 0;

  void Initialize() {}
  // Keeps the caller's destinations and schedules the end notice; the caller saves.
  void StartADV(std::vector<std::shared_ptr<Destination>> dests);
  void UpdateNotification();
  int32_t CalculateTotalRemainTime() const;
  void Cancel();
  void FinishResult();
  void UpdateDestinationsClock();
  // The walk of the clock update without its once-per-millisecond hold: the time advance finishes the
  // destinations whose time is up even when the UTC clock has not moved since the last update.
  void FinishExpiredDestinations();
  bool IsGoingDestination();
  bool IsGoingAndFinished();
  std::shared_ptr<Destination> GetCurrentDest();
  std::shared_ptr<Destination> GetLastDest() const;
  bool IsLastDestination(const std::shared_ptr<Destination>& dest) const;
  int32_t GetFinishedDestinationNum() const;
  // Each finished destination's map is used once; a map no longer held is skipped.
  void ConsumeMaps() const;
  // Repairs a damaged or hand-edited record and completes the destinations' map copies.
  void OnLoad(const Inventory& inventory);

  // The result lottery, with the adventure (src/adventure/): a course's finds come through one view.
  class IADVMasterWrapper;
  class GeneralADVMasterWrapper;
  class RareADVCaveMasterWrapper;
  // Draws a finished destination's result once, stores it in the destination and saves the game.
  static void DetermineResult(Destination& dest);
  static std::shared_ptr<ADVResult> DetermineResultGeneral(MasterEnum::ADV advID);
  static std::shared_ptr<ADVResult> DetermineResultByMap(const MapData& mapData);
  // The breeder's growth skills HPUp .. SPDUp, 0 for a skill not learned.
  static std::array<int32_t, 6> BSkillGrowValues();
};

void Serialize(SaveWriter& w, const ADVData& v);
void Deserialize(const SaveNode& n, ADVData& v);
void Serialize(SaveWriter& w, const ADVData::Destination& v);
void Deserialize(const SaveNode& n, ADVData::Destination& v);
void Serialize(SaveWriter& w, const ADVData::Balloon& v);
void Deserialize(const SaveNode& n, ADVData::Balloon& v);

// No adventure recorded: the destinations are written as nil.
template <>
struct savefmt::NilWhenEmpty<std::shared_ptr<ADVData::Destination>> : std::true_type {};
