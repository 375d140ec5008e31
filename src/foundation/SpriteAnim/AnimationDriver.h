#pragma once
// The clock of one playing animation: the frame on show, the hold ticks spent on it, the loops done
// and whether it has ended. At most one hold tick passes per Tick; time beyond it carries over.
#include <cstdint>

#include "foundation/SpriteAnim/SpriteData.h"

namespace SpriteAnim {

enum class AnimationState : int32_t { Stop = 0, Play = 1, Pause = 2, End = 3 };

class AnimationDriver {
 public:
  // Restarts from frame 0. An animation that cannot play (none, or no frames) ends at once, so a
  // caller waiting for its end does not wait for ever. `owner`, the asset holding the animation,
  // lets the driver drop an animation whose asset was unloaded.
  void Play(const SpriteData::Animation* animation, float speedRate, const SpriteData* owner = nullptr);
  void Pause();
  void Resume();
  void Tick(float deltaTime);

  // A copy of the frame on show; false and an empty frame without one.
  bool GetCurrentFrame(SpriteData::Frame& frame) const;
  // The frame on show without a copy (per-frame paths); none without one.
  const SpriteData::Frame* currentFrame() const;

  SpriteData::WrapMode wrapMode() const;
  AnimationName animationName() const;
  // None without one, or once its asset was unloaded.
  const SpriteData::Animation* animation() const;
  int32_t curFrameIndex() const { return _curFrameIndex; }
  void curFrameIndex(int32_t index) { _curFrameIndex = index; }
  AnimationState state() const { return _state; }
  float speedRate() const { return _speedRate; }
  int32_t holdFrame() const { return _holdFrame; }
  void holdFrame(int32_t hold) { _holdFrame = hold; }
  int32_t directionSign() const { return _directionSign; }
  int32_t loopCount() const { return _loopCount; }

 private:
  // Adds the time; false while no hold tick is due. At most one tick passes.
  bool GatherTime(float dt);
  int32_t Hold(int32_t index) const;
  void TickForward();
  void TickPingPong();

  const SpriteData::Animation* _animation = nullptr;
  eng::Ref<const SpriteData> _owner;
  bool _owned = false;
  int32_t _curFrameIndex = 0;
  int32_t _holdFrame = 0;
  float _frameTime = 0.f;
  AnimationState _state = AnimationState::Play;
  int32_t _loopCount = 0;
  int32_t _directionSign = 1;
  float _speedRate = 1.f;
  int32_t _adv = 0;  // hold ticks that passed in this Tick (0 or 1)
};

}  // namespace SpriteAnim
