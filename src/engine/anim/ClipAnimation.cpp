/*
 * Advances a playback time over one clip and reports the events it passes through onEvent. Play
 * picks the clip and fires events at its start; Update moves the time on, fires what was crossed,
 * then wraps or stops. Handlers may call Play or Stop from inside an event, so the code compares
 * playing_ with the clip it began with after firing.
 */
#include "engine/anim/ClipAnimation.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

void ClipEvent::Fields(FieldVisitor& f) {
  f("time", time);
  f("functionName", functionName);
}

void AnimationClip::Fields(FieldVisitor& f) {
  f("name", name);
  f("length", length);
  f("loop", loop);
  f("events", events);
}

void ClipAnimation::Fields(FieldVisitor& f) {
  f("clips", clips);
  f("playAutomatically", playAutomatically);
}

const AnimationClip* ClipAnimation::Find(std::string_view name) const {
  for (const AnimationClip& clip : clips) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

bool ClipAnimation::Play() {
  if (clips.empty()) {
    Log::Warning("ClipAnimation: no clips on " + gameObject()->name());
    Stop();
    return false;
  }
  return Play(clips.front().name);
}

bool ClipAnimation::Play(std::string_view name) {
  const AnimationClip* clip = Find(name);
  if (clip == nullptr) {
    Log::Warning("ClipAnimation: no clip \"" + std::string(name) + "\" on " + gameObject()->name());
    Stop();
    return false;
  }
  if (!gameObject()->activeInHierarchy()) return false;
  // Points into clips, so that vector must not be changed while a clip plays.
  playing_ = clip;
  time_ = 0.f;
  // Starting from -1 lets an event at time 0 pass the strict lower bound.
  FireEvents(-1.f, 0.f);
  return true;
}

void ClipAnimation::Stop() {
  playing_ = nullptr;
  time_ = 0.f;
}

bool ClipAnimation::IsPlaying(std::string_view name) const {
  return playing_ != nullptr && playing_->name == name;
}

float ClipAnimation::clipLength(std::string_view name) const {
  const AnimationClip* clip = Find(name);
  return clip ? clip->length : 0.f;
}

void ClipAnimation::OnEnable() {
  if (playAutomatically && !clips.empty()) Play(clips.front().name);
}

void ClipAnimation::OnDisable() {
  Stop();
}

void ClipAnimation::Update() {
  if (playing_ == nullptr) return;
  const float from = time_;
  time_ += Time::deltaTime();
  const AnimationClip* clip = playing_;
  FireEvents(from, time_);
  if (playing_ != clip) return;  // an event started another clip or stopped this one
  if (time_ < clip->length) return;
  // A zero length would make the subtraction below loop for ever, so such a clip just stops.
  if (clip->loop && clip->length > 0.f) {
    while (time_ >= clip->length) time_ -= clip->length;
    // With length 1 and time 1.1 the tail was fired above; this fires events from 0 to 0.1.
    FireEvents(-1.f, time_);
    return;
  }
  Stop();
}

void ClipAnimation::FireEvents(float from, float to) {
  if (!onEvent) return;
  const AnimationClip* clip = playing_;
  for (const ClipEvent& e : clip->events) {
    if (e.time > from && e.time <= to) onEvent(e.functionName);
    if (playing_ != clip) return;
  }
}

}  // namespace eng
