#pragma once
// A particle emitter as a clock: while playing it emits for `duration` seconds (for ever when
// looping); its last particles live `startLifetime` seconds after emission ends. A stop either lets
// them run out or clears them at once. Playing systems advance in the animation phase on the scaled
// clock, or the unscaled one when `useUnscaledTime` is set. No particles are simulated headless.
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace eng {

enum class ParticleSystemStopBehavior : int32_t { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Behaviour {
  ENG_COMPONENT(ParticleSystem)

 public:
  ~ParticleSystem() override;

  float duration = 1.f;
  bool loop = false;
  float startLifetime = 1.f;
  bool playOnAwake = true;
  bool useUnscaledTime = false;

  // Starts emitting from where the playback time stands (0 after a stop or a new play).
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmittingAndClear);
  void Clear(bool withChildren = true);

  // Playing: emitting, or a finished emission whose particles still live (until a stop).
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  // Emitting or with living particles (this system alone, or with every system below it).
  bool IsAlive(bool withChildren = true) const;
  // Seconds of playback since the play; setting 0 restarts the emission.
  float time() const { return time_; }
  void time(float seconds);

  // The animation phase: every playing or fading system advances.
  static void AdvanceAll(float scaledDelta, float unscaledDelta);

  void Fields(FieldVisitor& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlayOne();
  void StopOne(ParticleSystemStopBehavior behavior);
  void Advance(float dt);
  void Track();
  void Untrack();

  bool playing_ = false;
  bool emitting_ = false;
  bool tracked_ = false;
  float time_ = 0.f;
  float particlesLeft_ = 0.f;  // seconds the particles emitted so far still live after emission ends
};

}  // namespace eng
