/*
 * Runs tweens from a process-wide registry that engine phase hooks update. Make, Value and
 * Sequence::Create register a shared core and return a handle to it; the setters and Kill act on
 * that core. Advance drives a top-level tween through delay, start, render and completion, while a
 * sequence places its children by absolute time with GotoTimeline. Ending a tween marks its core
 * inactive, and the end of Update removes it, so walks by index stay valid when callbacks kill or
 * create tweens.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/TweenCore.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Time.h"

namespace eng {
namespace detail {

float TweenBase::Eased(float t01) const {
  // A curve wins over the ease and is sampled over its own length: half time on a curve of length
  // 2 reads it at 1.
  if (curve) return curve->Evaluate(t01 * curve->length());
  return EaseEvaluate(ease, t01);
}

bool TweenBase::TargetAlive() const {
  // Checks slot and generation because the pointer may outlive the object; a tween with no target
  // counts as alive.
  return target == nullptr || Object::IsAlive(targetSlot, targetGeneration);
}

float TweenBase::TimelineLength() const {
  // Endless loops count as one pass: delay 0.5 and duration 1 give 1.5 for loops -1, 0 or 1, and
  // 3.5 for 3.
  return delay + duration * static_cast<float>(std::max(loops, 1));
}

bool TweenBase::Finished(float elapsed) const {
  if (loops < 0) return false;
  return duration <= 0.0f || elapsed >= duration * static_cast<float>(std::max(loops, 1));
}

void TweenBase::RenderAt(float elapsed) {
  if (Finished(elapsed)) {
    int32_t last = std::max(loops, 1) - 1;
    // A Yoyo with an even loop count ends where it started: for 2 loops, last is 1 and runs
    // backwards.
    Render(duration, loopType == LoopType::Yoyo && (last % 2) == 1);
    return;
  }
  // Duration 0.4 and elapsed 1.0 give index 2 and a local time of 0.2; a long frame may cross
  // several loops, which the walk below catches up.
  int32_t index = duration > 0.0f ? static_cast<int32_t>(std::floor(elapsed / duration)) : 0;
  while (loopIndex_ < index) {
    // The loop just left is shown at its end before the next one starts.
    Render(duration, loopType == LoopType::Yoyo && (loopIndex_ % 2) == 1);
    ++loopIndex_;
    OnLoopWrap();
  }
  float local = elapsed - static_cast<float>(index) * duration;
  Render(local, loopType == LoopType::Yoyo && (index % 2) == 1);
}

void TweenBase::Complete() {
  Deactivate();
  if (onComplete) onComplete();
}

void TweenBase::Advance(float dt) {
  if (!active || !playing) return;
  // Comes before the getter and setter run, since they may hold the dead object; onComplete is not
  // called.
  if (!TargetAlive()) {
    Deactivate();
    return;
  }
  if (delayElapsed_ < delay) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay) return;
    // Carries over time beyond the delay: delay 0.5 with two steps of 0.3 leaves 0.1 to play.
    dt = delayElapsed_ - delay;
  }
  if (!started_) {
    started_ = true;
    Startup();
  }
  elapsed_ += dt;
  RenderAt(elapsed_);
  if (onUpdate) onUpdate();
  if (Finished(elapsed_)) Complete();
}

// Places a sequence's child at an absolute time. It leaves the child active at its end, so a
// looping or reversed sequence can place it again.
void TweenBase::GotoTimeline(float t) {
  if (t < delay) return;
  if (!started_) {
    started_ = true;
    Startup();
  }
  float elapsed = std::min(t - delay, loops < 0 ? duration : duration * static_cast<float>(std::max(loops, 1)));
  // A child with a positive duration is clamped to its end on later calls; this keeps them from
  // firing onComplete again.
  bool wasFinished = Finished(elapsed_) && elapsed_ > 0.0f;
  elapsed_ = elapsed;
  RenderAt(elapsed_);
  if (!wasFinished && Finished(elapsed_) && onComplete) onComplete();
}

void TweenBase::Kill(bool complete) {
  if (!active) return;
  if (complete && TargetAlive()) {
    if (!started_) {
      started_ = true;
      Startup();
    }
    if (loops < 0) {
      // An endless tween has no final value, so it goes to the end of the loop it is in.
      Render(duration, loopType == LoopType::Yoyo && (loopIndex_ % 2) == 1);
    } else {
      elapsed_ = duration * static_cast<float>(std::max(loops, 1));
      RenderAt(elapsed_);
    }
    Complete();
    return;
  }
  Deactivate();
}

namespace {

template <class T>
T LerpValue(const T& a, const T& b, float t) {
  // t is not clamped, so a Back ease passes the end: from 0 to 10, t = 1.1 gives 11.
  return a + (b - a) * t;
}
template <>
Color LerpValue(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

template <class T>
class ValueTween final : public TweenBase {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
  void SetStart(T start) {
    start_ = start;
    fixedStart_ = true;
  }

 protected:
  void Startup() override {
    // Read at the first run rather than at creation, so a chained tween starts where the one
    // before it left the value.
    if (!fixedStart_ && getter_) start_ = getter_();
  }
  void Render(float loopTime, bool backwards) override {
    float t = duration > 0.0f ? std::clamp(loopTime / duration, 0.0f, 1.0f) : 1.0f;
    // Reversed before easing, so the way back retraces the same curve.
    if (backwards) t = 1.0f - t;
    setter_(LerpValue(start_, end_, Eased(t)));
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_{};
  bool fixedStart_ = false;
};

class SequenceCore final : public TweenBase {
 public:
  struct Item {
    float at = 0.0f;
    std::shared_ptr<TweenBase> tween;  // none for a callback or an interval
    std::function<void()> callback;
  };
  std::vector<Item> items;
  float lastAppendAt = 0.0f;

  void Add(Item item) {
    // Tells Update to skip this tween and drop it from the registry; the sequence now holds and
    // drives it.
    if (item.tween) item.tween->inSequence = true;
    items.push_back(std::move(item));
    float end = 0.0f;
    // Lengths are measured here, so a child's delay and loops must be set before it is added.
    for (const auto& i : items) end = std::max(end, i.at + (i.tween ? i.tween->TimelineLength() : 0.0f));
    duration = std::max(duration, end);
  }

 protected:
  // Starting below 0 lets a callback at time 0 fire.
  void Startup() override { last_ = -1.0f; }
  void OnLoopWrap() override { last_ = -1.0f; }
  void Deactivate() override {
    active = false;
    for (auto& item : items) {
      if (item.tween) item.tween->Deactivate();
    }
  }
  void Render(float loopTime, bool backwards) override {
    float t = backwards ? duration - loopTime : loopTime;
    for (auto& item : items) {
      if (item.tween) {
        if (t >= item.at) item.tween->GotoTimeline(t - item.at);
      } else if (item.callback && last_ < item.at && item.at <= t) {
        // Fires as time passes it: last_ 0.4, t 0.6 and at 0.5 match, while the next frame's last_
        // of 0.6 does not.
        item.callback();
      }
    }
    last_ = t;
  }

 private:
  float last_ = -1.0f;
};

struct Registry {
  Registry() { tweens.reserve(64); }
  std::vector<std::shared_ptr<TweenBase>> tweens;
  Engine* hookedEngine = nullptr;  // a new engine gets the hooks again
};

ProcessStatic<Registry>& Tweens() {
  static ProcessStatic<Registry> registry;
  return registry;
}

void NormalHook() {
  Tween::Update(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime());
}
void LateHook() {
  Tween::Update(UpdateType::Late, Time::deltaTime(), Time::unscaledDeltaTime());
}
void FixedHook() {
  // A fixed step is fixedDeltaTime of scaled time; none runs while the time scale is 0.
  float scale = Time::timeScale();
  float step = Time::fixedDeltaTime();
  // Undoes the scale: a step of 0.02 at scale 0.5 gives 0.04.
  Tween::Update(UpdateType::Fixed, step, scale > 0.f ? step / scale : step);
}

void Register(std::shared_ptr<TweenBase> core) {
  Registry& r = *Tweens();
  if (Engine* e = Engine::current(); e && r.hookedEngine != e) {
    r.hookedEngine = e;
    e->AddPhaseHook(FramePhase::FixedSteps, &FixedHook);
    e->AddPhaseHook(FramePhase::Animations, &NormalHook);
    e->AddPhaseHook(FramePhase::LateUpdate, &LateHook);
  }
  r.tweens.push_back(std::move(core));
}

template <class T>
Tween Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end);
  core->duration = duration;
  Register(core);
  return Tween(core);
}

}  // namespace
}  // namespace detail

Tween Tween::To(std::function<float()> g, std::function<void(float)> s, float end, float d) {
  return detail::Make<float>(std::move(g), std::move(s), end, d);
}
Tween Tween::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float d) {
  return detail::Make<Vector2>(std::move(g), std::move(s), end, d);
}
Tween Tween::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float d) {
  return detail::Make<Vector3>(std::move(g), std::move(s), end, d);
}
Tween Tween::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float d) {
  return detail::Make<Color>(std::move(g), std::move(s), end, d);
}

Tween Tween::Value(float from, float to, float duration, std::function<void(float)> onValue) {
  auto core = std::make_shared<detail::ValueTween<float>>(nullptr, std::move(onValue), to);
  // With a fixed start, Startup does not ask the getter, which is null here.
  core->SetStart(from);
  core->duration = duration;
  detail::Register(core);
  return Tween(core);
}

Tween& Tween::SetDelay(float seconds) {
  // An empty handle is ignored, here and in the setters below.
  if (core_) core_->delay = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::SetLoops(int32_t loops, LoopType type) {
  if (core_) {
    core_->loops = loops;
    core_->loopType = type;
  }
  return *this;
}
Tween& Tween::SetEase(Ease ease) {
  if (core_) {
    core_->ease = ease;
    // Eased prefers a curve, so an old one must go for this ease to count.
    core_->curve.reset();
  }
  return *this;
}
Tween& Tween::SetEase(AnimationCurve curve) {
  if (core_) core_->curve = std::move(curve);
  return *this;
}
Tween& Tween::SetUpdate(UpdateType type, bool unscaled) {
  if (core_) {
    core_->updateType = type;
    core_->unscaled = unscaled;
  }
  return *this;
}
Tween& Tween::SetTarget(const Object* target) {
  if (core_) {
    core_->target = target;
    core_->targetSlot = target ? target->slot() : 0;
    core_->targetGeneration = target ? target->generation() : 0;
  }
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (core_) core_->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (core_) core_->onUpdate = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  if (core_) core_->Kill(complete);
}
void Tween::Play() {
  if (core_) core_->playing = true;
}
bool Tween::IsActive() const {
  // A dead target reads as inactive at once, before Update drops the tween.
  return core_ && core_->active && core_->TargetAlive();
}
bool Tween::IsPlaying() const {
  return IsActive() && core_->playing;
}
float Tween::Duration() const {
  return core_ ? core_->duration : 0.0f;
}
UpdateType Tween::updateType() const {
  return core_ ? core_->updateType : UpdateType::Normal;
}

bool Tween::Wait::keepWaiting() const {
  return core && core->active && core->TargetAlive();
}

int32_t Tween::KillTarget(const Object* target, bool complete) {
  if (!target) return 0;
  int32_t n = 0;
  auto& list = detail::Tweens()->tweens;
  // Completing may start new tweens: walk by index over the tweens that existed.
  for (size_t i = 0, end = list.size(); i < end; ++i) {
    auto& t = list[i];
    // Sequence children are skipped, so a sequence is found only by a target set on itself.
    if (t->active && !t->inSequence && t->target == target && t->TargetAlive()) {
      t->Kill(complete);
      ++n;
    }
  }
  return n;
}

int32_t Tween::TotalActive() {
  int32_t n = 0;
  for (const auto& t : detail::Tweens()->tweens) n += (t->active && !t->inSequence) ? 1 : 0;
  return n;
}

void Tween::Update(UpdateType type, float scaledDelta, float unscaledDelta) {
  auto& list = detail::Tweens()->tweens;
  // Tweens made during the pass start in the next one.
  for (size_t i = 0, end = list.size(); i < end; ++i) {
    // Raw, because a callback that starts a tween may grow the list and move its shared_ptrs; the
    // cores themselves stay until the sweep.
    detail::TweenBase* t = list[i].get();
    if (t->inSequence || t->updateType != type) continue;
    t->Advance(t->unscaled ? unscaledDelta : scaledDelta);
  }
  std::erase_if(list, [](const std::shared_ptr<detail::TweenBase>& t) { return !t->active || t->inSequence; });
}

Sequence Sequence::Create() {
  auto core = std::make_shared<detail::SequenceCore>();
  core->ease = Ease::Linear;
  detail::Register(core);
  return Sequence(core);
}

namespace {
detail::SequenceCore& SeqCore(const std::shared_ptr<detail::TweenBase>& p) {
  // The cast holds for cores made by Sequence::Create; there is no null check, unlike in Tween's
  // setters.
  return static_cast<detail::SequenceCore&>(*p);
}
}  // namespace

Sequence& Sequence::Append(Tween t) {
  auto& s = SeqCore(core_);
  // After a 0.2 second tween and a 1 second interval, the new tween starts at 1.2.
  float at = s.duration;
  s.lastAppendAt = at;
  if (t) s.Add({at, t.core(), nullptr});
  return *this;
}
Sequence& Sequence::Join(Tween t) {
  auto& s = SeqCore(core_);
  // Starts with the last appended tween, even after an interval, which does not move lastAppendAt.
  if (t) s.Add({s.lastAppendAt, t.core(), nullptr});
  return *this;
}
Sequence& Sequence::Insert(float at, Tween t) {
  if (t) SeqCore(core_).Add({std::max(0.0f, at), t.core(), nullptr});
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  auto& s = SeqCore(core_);
  s.duration += std::max(0.0f, seconds);
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  auto& s = SeqCore(core_);
  // Sits at the current end and adds no length.
  s.Add({s.duration, nullptr, std::move(fn)});
  return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  SeqCore(core_).Add({std::max(0.0f, at), nullptr, std::move(fn)});
  return *this;
}

}  // namespace eng
