/*
 * Counts down a destination's time between reads of its saved record. SyncToProperTime loads the
 * remainder, UpdateTime turns frame time into seconds passed, and AddPastTime takes seconds off.
 */
#include "adventure/ADVTimeKeeper.h"

#include <algorithm>
#include <cmath>

#include "foundation/VarietyParam.h"

namespace ADV {

int64_t ADVTimeKeeper::RecordRemainSeconds(const ADVData::Destination& dest) {
  const double elapsed = std::trunc(static_cast<double>(dest.CalcElapsedSeconds()));
  // An overdue destination goes negative: 10 minutes with 700 seconds elapsed give -100. The clamp
  // below keeps the integer cast in range.
  const double remain = static_cast<double>(dest.takeTime) * 60.0 - (std::isfinite(elapsed) ? elapsed : 0.0);
  return static_cast<int64_t>(std::clamp(remain, -1e12, 1e12));
}

void ADVTimeKeeper::SyncToProperTime(const ADVData::Destination& dest) {
  _remainSeconds = static_cast<float>(std::max<int64_t>(0, RecordRemainSeconds(dest)));
}

int32_t ADVTimeKeeper::UpdateTime(float delta, const ADVData::Destination& dest) {
  _timeBuffer += delta;
  if (_timeBuffer < 1.f) return 0;
  // The rest waits for later calls: a buffer of 2.5 leaves 1.5.
  _timeBuffer -= 1.f;
  return dest.itemUseFastSpendner ? VarietyParam::instance().ADVFastTimeSpendnerEffect + 1 : 1;
}

int32_t ADVTimeKeeper::AddPastTime(float t) {
  _remainSeconds = std::max(0.f, _remainSeconds - t);
  // Rounded up, so 0.2 seconds left still reads 1.
  return static_cast<int32_t>(std::ceil(_remainSeconds));
}

float ADVTimeKeeper::GaugeFill(int32_t remainSeconds, int32_t takeTime) {
  if (takeTime <= 0) return 0.f;
  return std::clamp(static_cast<float>(remainSeconds) / (static_cast<float>(takeTime) * 60.f), 0.f, 1.f);
}

ADVAdvanceRoute ADVAdvanceRoute::For(const ADVData& adv, const std::shared_ptr<ADVData::Destination>& dest) {
  if (dest == nullptr || adv.destinations.empty() || adv.IsLastDestination(dest)) return {SceneName::World, false};
  return {SceneName::ADV, true};
}

}  // namespace ADV
