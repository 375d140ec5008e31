#pragma once
// A sound source: while playing, its time advances by unscaled frame time × pitch (animation phase);
// a clip that does not loop stops at its end, a looping one wraps. Nothing is heard headless.
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {

class AudioClip;

class AudioSource : public Behaviour {
  ENG_COMPONENT(AudioSource)

 public:
  AudioClip* clip() const { return clip_; }
  void clip(AudioClip* c);
  bool loop = false;
  float volume() const { return volume_; }
  void volume(float v);
  float pitch = 1.f;
  bool mute = false;
  // Play position in seconds.
  float time() const { return time_; }
  void time(float seconds);
  bool isPlaying() const { return playing_; }

  void Play();
  void Stop();

  // The animation phase: every playing source advances.
  static void AdvanceAll(float unscaledDelta);
  // The sources playing now, for a front end that makes them heard.
  static const std::vector<AudioSource*>& playing();

  void Fields(FieldVisitor& f) override;

 protected:
  void OnDisable() override;
  void OnRemoved() override;

 private:
  void Advance(float dt);

  AudioClip* clip_ = nullptr;
  float volume_ = 1.f;
  float time_ = 0.f;
  bool playing_ = false;
};

}  // namespace eng
