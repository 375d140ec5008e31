#pragma once
// The state behind a Tween handle (engine internal; game code uses Tween and Sequence).
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/anim/Tween.h"

namespace eng::detail {

class TweenBase {
 public:
  virtual ~TweenBase() = default;

  // Advances by dt seconds of this tween's clock; false once it is no longer active.
  void Advance(float dt);
  void Kill(bool complete);
  bool TargetAlive() const;
  // Time on the whole timeline: delay + every loop (one loop when looping forever).
  float TimelineLength() const;
  // Puts the tween at `t` seconds of its timeline (used by sequences).
  void GotoTimeline(float t);
  // The tween is no longer active (a sequence's items end with it).
  virtual void Deactivate() { active = false; }

  float duration = 0.0f;
  float delay = 0.0f;
  int32_t loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::optional<AnimationCurve> curve;
  UpdateType updateType = UpdateType::Normal;
  bool unscaled = false;
  const Object* target = nullptr;
  uint32_t targetSlot = 0;
  uint32_t targetGeneration = 0;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
  bool active = true;
  bool playing = true;
  bool inSequence = false;

 protected:
  // Takes the start value (at the first step after the delay).
  virtual void Startup() {}
  // Shows the state at `loopTime` seconds into a loop, played backwards on the way back of a yoyo.
  virtual void Render(float loopTime, bool backwards) = 0;
  // A new loop begins (sequences fire their callbacks again).
  virtual void OnLoopWrap() {}

  float Eased(float t01) const;

 private:
  void RenderAt(float elapsed);
  bool Finished(float elapsed) const;
  void Complete();

  bool started_ = false;
  float delayElapsed_ = 0.0f;
  float elapsed_ = 0.0f;
  int32_t loopIndex_ = 0;
};

}  // namespace eng::detail
