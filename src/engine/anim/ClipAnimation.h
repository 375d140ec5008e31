#pragma once
// Named clips with lengths from the scene data, played one at a time on the scaled clock. A clip
// may name events at times into it; each is reported once per play when the clip passes it. A clip
// that is not there logs a warning and plays as ended.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {

struct ClipEvent {
  float time = 0.f;
  std::string functionName;

  void Fields(FieldVisitor& f);
};

struct AnimationClip {
  std::string name;
  float length = 0.f;
  bool loop = false;
  std::vector<ClipEvent> events;

  void Fields(FieldVisitor& f);
};

class ClipAnimation : public Behaviour {
  ENG_COMPONENT(ClipAnimation)

 public:
  std::vector<AnimationClip> clips;
  bool playAutomatically = false;

  // The first clip.
  bool Play();
  bool Play(std::string_view name);
  void Stop();
  bool isPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(std::string_view name) const;
  // 0 for a clip that is not there.
  float clipLength(std::string_view name) const;
  float time() const { return time_; }

  std::function<void(const std::string&)> onEvent;

  void Fields(FieldVisitor& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  const AnimationClip* Find(std::string_view name) const;
  void FireEvents(float from, float to);

  const AnimationClip* playing_ = nullptr;
  float time_ = 0.f;
};

}  // namespace eng
