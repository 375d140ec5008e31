#pragma once
// The adventure under way: its destinations in travel order.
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
  };

  bool goingOn = false;
  std::vector<std::shared_ptr<Destination>> destinations;
  bool cancel = false;
  eng::sys::DateTime cancelDate;
  int32_t clearCountForPresent = 0;
  int64_t lastUpdateClockTicks = 0;
};

void Serialize(SaveWriter& w, const ADVData& v);
void Deserialize(const SaveNode& n, ADVData& v);
void Serialize(SaveWriter& w, const ADVData::Destination& v);
void Deserialize(const SaveNode& n, ADVData::Destination& v);
void Serialize(SaveWriter& w, const ADVData::Balloon& v);
void Deserialize(const SaveNode& n, ADVData::Balloon& v);
