#pragma once
// The waits a routine can co_await. When each resumes is the frame loop's policy (engine/core/FrameRoutines.h).
#include <cstdint>
#include <utility>

#include "engine/core/Routine.h"

namespace eng {

// The Routines phase of the next frame.
struct NextFrame : Wait {
  NextFrame() { request.kind = WaitKind::Frames; }
};

// The Routines phase `n` frames later (n ≤ 1: the next frame).
struct WaitFrames : Wait {
  explicit WaitFrames(int32_t n) {
    request.kind = WaitKind::Frames;
    request.frames = n < 1 ? 1 : n;
  }
};

// The first later frame whose scaled time reaches the time at suspension + s.
struct WaitForSeconds : Wait {
  explicit WaitForSeconds(float s) {
    request.kind = WaitKind::ScaledSeconds;
    request.seconds = s;
  }
};

// As WaitForSeconds on the unscaled clock.
struct WaitForSecondsRealtime : Wait {
  explicit WaitForSecondsRealtime(float s) {
    request.kind = WaitKind::RealtimeSeconds;
    request.seconds = s;
  }
};

// The end-of-frame phase of this frame (of the next one when this frame has passed it).
struct WaitForEndOfFrame : Wait {
  WaitForEndOfFrame() { request.kind = WaitKind::EndOfFrame; }
};

// Right after the next fixed step.
struct WaitForFixedUpdate : Wait {
  WaitForFixedUpdate() { request.kind = WaitKind::FixedUpdate; }
};

// Polled at once, then once per frame in the Routines phase.
template <class Pred>
class WaitUntil {
 public:
  explicit WaitUntil(Pred pred) : pred_(std::move(pred)) {}
  bool keepWaiting() { return !pred_(); }

 private:
  Pred pred_;
};

template <class Pred>
class WaitWhile {
 public:
  explicit WaitWhile(Pred pred) : pred_(std::move(pred)) {}
  bool keepWaiting() { return static_cast<bool>(pred_()); }

 private:
  Pred pred_;
};

}  // namespace eng
