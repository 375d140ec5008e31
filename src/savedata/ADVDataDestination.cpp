// One destination's real-time clock, its finish time, the fast spender and the balloon draw.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/sys/Format.h"
#include "foundation/AppConst.h"
#include "foundation/VarietyParam.h"
#include "masterdata/ADV.h"
#include "masterdata/MapBalloon.h"
#include "savedata/ADVData.h"
#include "savedata/GameClock.h"
#include "savedata/Inventory.h"

namespace {

using eng::sys::DateTime;

// A data asset asking for more balloons than any screen shows is held to this many.
constexpr int32_t kMaxBalloonNum = 1000;

// This is the extra speed, not the total: an effect of 2 makes the clock run three times as fast,
// hence the + 1 wherever clock seconds are turned into real ones.
float FastSpenderEffect() {
  return static_cast<float>(VarietyParam::instance().ADVFastTimeSpendnerEffect);
}

std::string DateText(const DateTime& d) {
  return d.ToString("yyyy-MM-dd HH:mm:ss.fff");
}

std::string FinishTimeReport(const char* head, const ADVData::Destination& d, const DateTime& predictEndTime) {
  return eng::sys::Format(
      "{0}\npredictEndTime:{1}\nstartTime:{2}\ntakeTime:{3}\nitemUseFastSpendner:{4}\nfastSpendnerUseTime:{5}\n"
      "extraElapsedSec:{6}\nfastSpendnerUsedRemainSeconds:{7}\nextraElapsedSecBeforeFastSpender:{8}",
      head, DateText(predictEndTime), DateText(d.startTime), d.takeTime, d.itemUseFastSpendner ? "True" : "False",
      DateText(d.fastSpendnerUseTime), d.extraElapsedSec, d.fastSpendnerUsedRemainSeconds,
      d.extraElapsedSecBeforeFastSpender);
}

// Without a course the destination is a map, whose details come from mapDataCopy, and that may be
// null.
bool IsMap(const ADVData::Destination& d) {
  return d.advID == MasterEnum::ADV::None;
}

}  // namespace

// Worked out from the start time on each call, so time spent with the game closed counts. Started
// at 10:00, with a spender of effect 2 used at 10:10 and no taps, 10:15 gives 900 + 300 * 2 = 1500
// seconds.
float ADVData::Destination::CalcElapsedSeconds() const {
  if (status == DestStatus::WaitStart) return 0;
  const DateTime now = GameClock::Now();
  double elapsed = extraElapsedSec + (now - startTime).TotalSeconds();
  // From its use on, the fast spender runs the clock (effect + 1) times as fast as real time.
  if (itemUseFastSpendner) elapsed += (now - fastSpendnerUseTime).TotalSeconds() * FastSpenderEffect();
  return static_cast<float>(elapsed);
}

// In that example a 30 minute destination has 1800 - 1500 = 300 clock seconds left, which pass in
// 300 / 3 = 100 real seconds.
float ADVData::Destination::CalcRemainSeconds(bool considerFastTimeSpender) const {
  float remain = std::max(0.0f, static_cast<float>(takeTime) * 60 - CalcElapsedSeconds());
  if (considerFastTimeSpender && itemUseFastSpendner) remain /= FastSpenderEffect() + 1;
  return remain;
}

bool ADVData::Destination::IsTimeExpired() const {
  return CalcElapsedSeconds() >= static_cast<float>(takeTime) * 60;
}

// Has to agree with CalcElapsedSeconds on when time runs out, because the next destination starts
// at this moment. With 1200 seconds left at 10:10 and effect 2, the end is 400 real seconds later,
// at 10:16:40.
DateTime ADVData::Destination::CalcFinishedDateTime() const {
  DateTime predictEndTime;
  if (itemUseFastSpendner) {
    // Taps made before the spender are already part of the stored remainder, so only later ones
    // are subtracted: 300 seconds tapped since then turn 1200 into 900.
    const float remain = fastSpendnerUsedRemainSeconds - (extraElapsedSec - extraElapsedSecBeforeFastSpender);
    predictEndTime = fastSpendnerUseTime.AddSeconds(remain / (FastSpenderEffect() + 1));
  } else {
    // Taps beyond the full length are cut off: 700 tapped seconds on a 10 minute destination count
    // as 600, and the finish equals the start.
    const float taps = std::min(extraElapsedSec, static_cast<float>(takeTime) * 60);
    predictEndTime = startTime.AddMinutes(takeTime).AddSeconds(-taps);
  }
  // Falling back to the start keeps a follower from starting before this destination did.
  if (predictEndTime < startTime) {
    eng::Log::Error(FinishTimeReport("predictEndTime is under startTime.", *this, predictEndTime));
    return startTime;
  }
  // This only reports; the predicted time is still returned.
  if (predictEndTime > GameClock::Now().AddMinutes(1))
    eng::Log::Error(FinishTimeReport("predictEndTime is over Now.", *this, predictEndTime));
  return predictEndTime;
}

// The elapsed time must be read before the flag is set, or the speed-up would be counted from an
// old use time. Call it once per destination, as a second call replaces the use time and loses the
// extra seconds gained.
void ADVData::Destination::UseFastSpender() {
  const float elapsed = CalcElapsedSeconds();
  fastSpendnerUseTime = GameClock::Now();
  // Elapsed time is cut to whole seconds, so 599.7 of 1800 leaves 1201.
  fastSpendnerUsedRemainSeconds = std::max(0.0f, static_cast<float>(takeTime) * 60 - std::trunc(elapsed));
  extraElapsedSecBeforeFastSpender = extraElapsedSec;
  itemUseFastSpendner = true;
}

// A map answers from the copy, so the answer outlives the map's removal from the inventory.
bool ADVData::Destination::IsCave() const {
  if (IsMap(*this)) return mapDataCopy && mapDataCopy->category == MasterEnum::MapCategory::Cave;
  const MasterData::ADV* row = MasterData::ADV::Select(advID);
  return row != nullptr && AppConst::IsRareADVDestCave(row->location());
}

std::string ADVData::Destination::GetADVName() const {
  if (IsMap(*this)) return mapDataCopy ? mapDataCopy->MakeName() : std::string();
  const MasterData::ADV* row = MasterData::ADV::Select(advID);
  return row != nullptr ? row->name().current : std::string();
}

void ADVData::Destination::InitializeBalloon(const MasterData::ADV& row) {
  InitializeBalloon(row.takeTime(), row.balMinNum(), row.balMaxNum(), row.balRareRate(), row.balGoldR(),
                    row.balGoldN());
}

void ADVData::Destination::InitializeBalloon(int32_t time, const MapData& mapData) {
  const MasterData::MapBalloon* row =
      MasterData::MapBalloon::Select(mapData.category, static_cast<int32_t>(mapData.level));
  if (row == nullptr) {
    eng::Log::Warning(
        "MapBalloon master not found. category:" + std::to_string(static_cast<int32_t>(mapData.category)) +
        ", level:" + std::to_string(static_cast<int32_t>(mapData.level)));
    _balloons.clear();
    return;
  }
  InitializeBalloon(time, row->balMinNum(), row->balMaxNum(), row->balRareRate(), row->balGoldR(), row->balGoldN());
}

void ADVData::Destination::InitializeBalloon(int32_t time, int32_t balMinNum, int32_t balMaxNum, int32_t balRareRate,
                                             int32_t balGoldR, int32_t balGoldN) {
  _balloons.clear();
  // The draw below needs a positive upper end. At 6 minutes the single possible minute is 0.
  if (time <= 5) return;
  // The upper end is exclusive, so 1 is added to include the maximum: 2 to 4 is drawn as Range(2,
  // 5). INT32_MAX is passed as it is because adding 1 would overflow.
  int32_t count = eng::Random::Range(balMinNum, balMaxNum < INT32_MAX ? balMaxNum + 1 : balMaxNum);
  if (count > kMaxBalloonNum) {
    eng::Log::Warning("Balloon count " + std::to_string(count) + " held to " + std::to_string(kMaxBalloonNum));
    count = kMaxBalloonNum;
  }
  for (int32_t i = 0; i < count; ++i) {
    auto balloon = std::make_shared<Balloon>();
    // The rate is a percentage: 15 makes the draws 0 to 14 rare.
    balloon->rare = eng::Random::Range(0, 100) < balRareRate;
    balloon->prize = balloon->rare ? balGoldR : balGoldN;
    // Due by the destination's sixth-to-last minute at the latest.
    balloon->time = eng::Random::Range(0, time - 5);
    _balloons.push_back(std::move(balloon));
  }
  // The minutes are drawn in no order; balloons of the same minute keep their draw order.
  std::stable_sort(_balloons.begin(), _balloons.end(),
                   [](const auto& a, const auto& b) { return CompareBalloon(*a, *b) < 0; });
}

// A duplicate is taken so that ConsumeMaps, which lowers the inventory entry's count, leaves it
// alone. If the map is gone the copy stays null, and the destination has no name and is no cave.
void ADVData::Destination::OnLoad(const Inventory& inventory) {
  if (!mapUID || mapDataCopy) return;
  if (const auto map = inventory.FindMapData(*mapUID)) mapDataCopy = map->Duplicate();
}

std::string ADVData::Destination::ToString() const {
  return eng::sys::Format(
      "status:{0}, advID:{1}, mapUID:{2}, takeTime:{3}, startTime:{4}, extraElapsedSec:{5}, itemUseFastSpendner:{6}, "
      "balloons:{7}, result:{8}",
      static_cast<int32_t>(status), static_cast<int32_t>(advID), mapUID.value_or("null"), takeTime, DateText(startTime),
      extraElapsedSec, itemUseFastSpendner ? "True" : "False", static_cast<int32_t>(_balloons.size()),
      result ? "drawn" : "null");
}
