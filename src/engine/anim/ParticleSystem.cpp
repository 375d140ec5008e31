/*
 * Keeps a process-wide list of the systems that are emitting or fading, and advances it from an
 * engine hook. A system joins through Track when it plays and leaves through Untrack when its
 * particles run out or are cleared. Advance counts time_ up while emitting, then counts
 * particlesLeft_ down. Play, Stop and Clear apply to one system or, with children, to every one on
 * the node and below.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {
struct State {
  State() {
    live.reserve(256);
    scratch.reserve(256);
  }
  std::vector<ParticleSystem*> live;     // playing or fading out
  std::vector<ParticleSystem*> scratch;  // the walk of one frame, reused
  Engine* hookedEngine = nullptr;
};
ProcessStatic<State>& Systems() {
  static ProcessStatic<State> state;
  return state;
}

void Hook() {
  ParticleSystem::AdvanceAll(Time::deltaTime(), Time::unscaledDeltaTime());
}

// Every system on the node and below it, inactive ones included, without building a list (the
// effect pool asks every frame). `f` returns true to stop the walk.
template <class F>
bool AnyBelow(const Transform* t, F& f) {
  const GameObject* go = t->gameObject();
  for (size_t i = 0; i < go->componentCount(); ++i) {
    if (auto* ps = dynamic_cast<ParticleSystem*>(go->GetComponentAt(i)); ps && f(ps)) return true;
  }
  for (int32_t i = 0; i < t->childCount(); ++i) {
    if (AnyBelow(t->GetChild(i), f)) return true;
  }
  return false;
}

template <class F>
void ForSystems(ParticleSystem* self, bool withChildren, F&& f) {
  if (!withChildren) {
    f(self);
    return;
  }
  // Returning false keeps AnyBelow walking; the walk starts at the node itself, so self is covered
  // too.
  auto each = [&f](ParticleSystem* ps) {
    f(ps);
    return false;
  };
  AnyBelow(self->transform(), each);
}
}  // namespace

void ParticleSystem::Play(bool withChildren) {
  ForSystems(this, withChildren, [](ParticleSystem* ps) { ps->PlayOne(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForSystems(this, withChildren, [behavior](ParticleSystem* ps) { ps->StopOne(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(this, withChildren, [](ParticleSystem* ps) {
    ps->particlesLeft_ = 0.f;
    // An emitting system stays tracked, as it goes on making particles.
    if (!ps->emitting_) ps->Untrack();
  });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (emitting_ || particlesLeft_ > 0.f) return true;
  if (!withChildren) return false;
  auto alive = [](ParticleSystem* ps) { return ps->emitting_ || ps->particlesLeft_ > 0.f; };
  return AnyBelow(transform(), alive);
}

void ParticleSystem::time(float seconds) {
  time_ = std::max(0.f, loop ? seconds : std::min(seconds, duration));
  // Moving the time back while the last particles live starts emission again: at duration 2,
  // time(0.5) emits for 1.5 seconds more.
  if (playing_ && time_ < duration) {
    emitting_ = true;
    Track();
  }
}

void ParticleSystem::PlayOne() {
  if (!gameObject()->activeInHierarchy()) return;
  // A one-shot that ran out stands at its duration and starts over; one still under way carries
  // on.
  if (!loop && time_ >= duration) time_ = 0.f;
  playing_ = true;
  emitting_ = true;
  Track();
}

void ParticleSystem::StopOne(ParticleSystemStopBehavior behavior) {
  // Read before the reset below. When false, as on a second stop, particles already fading keep
  // their remaining time.
  const bool emitted = emitting_ && time_ > 0.f;
  playing_ = false;
  emitting_ = false;
  time_ = 0.f;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
    particlesLeft_ = 0.f;
  } else if (emitted) {
    particlesLeft_ = startLifetime;
  }
  if (particlesLeft_ <= 0.f) Untrack();
}

void ParticleSystem::Advance(float dt) {
  if (emitting_) {
    time_ += dt;
    if (loop || time_ < duration) return;
    time_ = duration;
    emitting_ = false;
    particlesLeft_ = startLifetime;
    // A zero lifetime falls through and ends the system in this same frame.
    if (particlesLeft_ > 0.f) return;
  } else {
    particlesLeft_ -= dt;
    if (particlesLeft_ > 0.f) return;
  }
  particlesLeft_ = 0.f;
  playing_ = false;
  Untrack();
}

void ParticleSystem::AdvanceAll(float scaledDelta, float unscaledDelta) {
  State& s = *Systems();
  // Copied because Advance can call Untrack, which erases from live during the walk.
  s.scratch.assign(s.live.begin(), s.live.end());
  for (ParticleSystem* ps : s.scratch) {
    if (ps->tracked_) ps->Advance(ps->useUnscaledTime ? unscaledDelta : scaledDelta);
  }
}

void ParticleSystem::Track() {
  if (tracked_) return;
  State& s = *Systems();
  // Hooked once for each engine; without a current engine the system is still listed, and a later
  // Track adds the hook.
  if (Engine* e = Engine::current(); e && s.hookedEngine != e) {
    s.hookedEngine = e;
    e->AddPhaseHook(FramePhase::Animations, &Hook);
  }
  s.live.push_back(this);
  tracked_ = true;
}

void ParticleSystem::Untrack() {
  if (!tracked_) return;
  std::erase(Systems()->live, this);
  tracked_ = false;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) {
    time_ = 0.f;
    PlayOne();
  }
}

void ParticleSystem::OnDisable() {
  StopOne(ParticleSystemStopBehavior::StopEmittingAndClear);
}

ParticleSystem::~ParticleSystem() {
  // The live list holds raw pointers, so a destroyed system must leave it.
  Untrack();
}

void ParticleSystem::Fields(FieldVisitor& f) {
  f("duration", duration);
  f("loop", loop);
  f("startLifetime", startLifetime);
  f("playOnAwake", playOnAwake);
  f("useUnscaledTime", useUnscaledTime);
}

}  // namespace eng
