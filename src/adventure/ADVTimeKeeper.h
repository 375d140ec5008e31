#pragma once
// The adventure screen's displayed remaining time. It is only a presentation: whether the destination is
// over is decided by the record's clock alone, and the display is re-read from it on every sync.
#include <cstdint>
#include <memory>

#include "foundation/SceneName.h"
#include "savedata/ADVData.h"

namespace ADV {

class ADVTimeKeeper {
 public:
  void Reset() {
    _remainSeconds = 0.f;
    _timeBuffer = 0.f;
  }
  // max(0, duration − whole elapsed seconds) from the record.
  void SyncToProperTime(const ADVData::Destination& dest);
  // Game-clock seconds gathered toward the next whole second shown; the seconds to show this frame
  // (1, or the fast spender's rate), 0 when none falls due. At most one step a frame.
  int32_t UpdateTime(float delta, const ADVData::Destination& dest);
  // Takes seconds off the display; the whole seconds left, rounded up.
  int32_t AddPastTime(float t);

  float remainSeconds() const { return _remainSeconds; }
  float timeBuffer() const { return _timeBuffer; }

  // The destination's duration less its whole elapsed seconds; 0 or less when the time is up.
  static int64_t RecordRemainSeconds(const ADVData::Destination& dest);
  // The share of the duration left, 0..1; a destination without duration shows an empty gauge.
  static float GaugeFill(int32_t remainSeconds, int32_t takeTime);

 private:
  float _remainSeconds = 0.f;
  float _timeBuffer = 0.f;
};

// Where the time advance goes: after the last destination to the world map, otherwise the scene
// itself again across the blank scene with the next destination.
struct ADVAdvanceRoute {
  SceneName scene = SceneName::World;
  bool acrossBlank = false;

  static ADVAdvanceRoute For(const ADVData& adv, const std::shared_ptr<ADVData::Destination>& dest);
};

}  // namespace ADV
