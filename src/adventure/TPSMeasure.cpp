/*
 * Measures the recent tap rate in a ring of time units. Update ages the head unit and Tap counts
 * into it; CalcTPS divides the summed taps by the summed time. Before Initialize the ring is empty
 * and the rate is 0.
 */
#include "adventure/TPSMeasure.h"

#include <algorithm>
#include <cmath>

namespace ADV {

void TPSMeasure::Initialize(float span, float interval) {
  // Scene data without a usable interval or span measures with the defaults instead of dividing by zero.
  _interval = interval > 0.f && std::isfinite(interval) ? interval : 0.25f;
  _span = span > 0.f && std::isfinite(span) ? span : 3.f;
  // A span of 3 with an interval of 0.25 gives 12 units.
  _units.assign(static_cast<size_t>(std::clamp(std::ceil(_span / _interval), 1.f, 1024.f)), Unit{});
  _head = 0;
}

void TPSMeasure::Update(float delta) {
  if (_units.empty()) return;
  Unit& unit = _units[static_cast<size_t>(_head)];
  unit._time += delta;
  if (unit._time < _interval) return;
  _head = (_head + 1) % static_cast<int32_t>(_units.size());
  // The unit stepped onto is the oldest; clearing it drops its taps from the rate.
  _units[static_cast<size_t>(_head)] = Unit{};
}

void TPSMeasure::Tap() {
  if (!_units.empty()) ++_units[static_cast<size_t>(_head)]._count;
}

float TPSMeasure::CalcTPS() const {
  int32_t taps = 0;
  float time = 0.f;
  for (const Unit& unit : _units) {
    if (unit._time <= 0.f) continue;
    taps += unit._count;
    time += unit._time;
  }
  return time > 0.f ? static_cast<float>(taps) / time : 0.f;
}

}  // namespace ADV
