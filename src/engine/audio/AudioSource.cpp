/*
 * Moves playing sources along by unscaled frame time, so time scaling does not slow them. Play
 * puts a source in a shared list, a hook in the engine's Animations phase advances that list, and
 * Stop takes the source out and rewinds it. The list holds raw pointers, so a source must be
 * stopped before it is destroyed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

struct State {
  State() { playing.reserve(128); }
  std::vector<AudioSource*> playing;
  Engine* hookedEngine = nullptr;  // a new engine gets the hook again
};
ProcessStatic<State>& Sources() {
  static ProcessStatic<State> state;
  return state;
}

void Hook() {
  AudioSource::AdvanceAll(Time::unscaledDeltaTime());
}

}  // namespace

// Setting the same clip again leaves playback undisturbed.
void AudioSource::clip(AudioClip* c) {
  if (clip_ == c) return;
  Stop();
  clip_ = c;
}

void AudioSource::volume(float v) {
  volume_ = std::clamp(v, 0.f, 1.f);
}

void AudioSource::time(float seconds) {
  float len = clip_ ? clip_->length() : 0.f;
  time_ = std::clamp(seconds, 0.f, len);
}

void AudioSource::Play() {
  if (!clip_ || !isActiveAndEnabled()) return;
  State& s = *Sources();
  if (Engine* e = Engine::current(); e && s.hookedEngine != e) {
    s.hookedEngine = e;
    e->AddPhaseHook(FramePhase::Animations, &Hook);
  }
  // A source is listed at most once, exactly while playing_ is true; playing again keeps its
  // position.
  if (!playing_) s.playing.push_back(this);
  playing_ = true;
}

void AudioSource::Stop() {
  if (playing_) std::erase(Sources()->playing, this);
  playing_ = false;
  time_ = 0.f;
}

void AudioSource::Advance(float dt) {
  if (!clip_) return;
  float len = clip_->length();
  time_ += dt * pitch;
  if (time_ < len) return;
  // Keeps the overshoot: 2.5 seconds into a 2 second clip resumes at 0.5. A zero-length clip stops
  // even when looping, which avoids fmod by zero.
  if (loop && len > 0.f) {
    time_ = std::fmod(time_, len);
  } else {
    Stop();
  }
}

void AudioSource::AdvanceAll(float unscaledDelta) {
  auto& list = Sources()->playing;
  // A source stopped while advancing leaves the list: walk backwards.
  for (size_t i = list.size(); i-- > 0;) {
    // Removing entry i shifts only entries already advanced, so none is skipped.
    if (i < list.size()) list[i]->Advance(unscaledDelta);
  }
}

const std::vector<AudioSource*>& AudioSource::playing() {
  return Sources()->playing;
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnRemoved() {
  Stop();
}

void AudioSource::Fields(FieldVisitor& f) {
  f("loop", loop);
  f("volume", volume_);
  f("pitch", pitch);
  f("mute", mute);
}

}  // namespace eng
