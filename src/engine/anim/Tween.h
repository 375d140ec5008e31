#pragma once
// Tweens: a value moved from its current state to an end value over a duration, with easing, delay,
// loops and callbacks, advanced by the frame loop in the normal, late or fixed phase, on scaled or
// unscaled time. A Tween is a handle; an empty handle is none. Tweens whose target is destroyed are
// killed silently.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

class Object;

enum class LoopType : int32_t { Restart = 0, Yoyo = 1 };
enum class UpdateType : int32_t { Normal = 0, Late = 1, Fixed = 2 };

namespace detail {
class TweenBase;
}

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenBase> core) : core_(std::move(core)) {}

  // From the getter's value at start (after the delay) to `end`.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
  // A plain value from `from` to `to`, handed to `onValue` every step.
  static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);

  Tween& SetDelay(float seconds);
  // loops < 0: forever.
  Tween& SetLoops(int32_t loops, LoopType type = LoopType::Restart);
  Tween& SetEase(Ease ease);
  Tween& SetEase(AnimationCurve curve);
  Tween& SetUpdate(UpdateType type, bool unscaled = false);
  Tween& SetUpdate(bool unscaled) { return SetUpdate(updateType(), unscaled); }
  Tween& SetTarget(const Object* target);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);

  // With complete, the end state is applied and OnComplete runs first.
  void Kill(bool complete = false);
  void Play();
  bool IsActive() const;
  bool IsPlaying() const;
  float Duration() const;  // one loop, without the delay
  UpdateType updateType() const;
  explicit operator bool() const { return core_ != nullptr; }
  const std::shared_ptr<detail::TweenBase>& core() const { return core_; }

  // A wait for routines: keeps waiting while the tween is active (completes or is killed).
  struct Wait {
    std::shared_ptr<detail::TweenBase> core;
    bool keepWaiting() const;
  };
  Wait WaitForCompletion() const { return Wait{core_}; }

  // Kills every active tween of the target; returns how many.
  static int32_t KillTarget(const Object* target, bool complete = false);
  static int32_t TotalActive();
  // The frame loop: one pass over the tweens of that update type.
  static void Update(UpdateType type, float scaledDelta, float unscaledDelta);

 protected:
  std::shared_ptr<detail::TweenBase> core_;
};

// Tweens and callbacks placed on one timeline.
class Sequence : public Tween {
 public:
  static Sequence Create();
  Sequence& Append(Tween t);
  Sequence& Join(Tween t);  // at the start of the last appended item
  Sequence& Insert(float at, Tween t);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

 private:
  using Tween::Tween;
};

}  // namespace eng
