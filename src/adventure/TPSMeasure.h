#pragma once
// The adventure's tap-rate ring: taps counted in short units of time over the last few seconds.
#include <cstdint>
#include <vector>

namespace ADV {

class TPSMeasure {
 public:
  struct Unit {
    int32_t _count = 0;
    float _time = 0.f;
  };

  // ceil(span / interval) zeroed units; the ring keeps its storage when initialized again.
  void Initialize(float span, float interval);
  void Update(float delta);
  void Tap();
  // Taps per second over the units that have run at all; 0 before any has.
  float CalcTPS() const;

  const std::vector<Unit>& units() const { return _units; }
  int32_t head() const { return _head; }

 private:
  std::vector<Unit> _units;
  int32_t _head = 0;
  float _span = 0.f;
  float _interval = 0.f;
};

}  // namespace ADV
