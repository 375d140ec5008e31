/*
 * Turns elapsed time into the frame on show. Play resets the counters and settles whether there is
 * anything to run; Tick then lets GatherTime release at most one hold tick and gives it to
 * TickForward or TickPingPong, which move the frame, hold and loop counts. Hold, GatherTime and
 * both steppers use animation() unchecked, so they may run only after Tick has found an animation
 * and a valid frame.
 */
#include "foundation/SpriteAnim/AnimationDriver.h"

#include <algorithm>

namespace SpriteAnim {

using WrapMode = SpriteData::WrapMode;

void AnimationDriver::Play(const SpriteData::Animation* animation, float speedRate, const SpriteData* owner) {
  _curFrameIndex = 0;
  _holdFrame = 0;
  _frameTime = 0.f;
  _loopCount = 0;
  _directionSign = 1;
  _animation = animation;
  _owner.reset(owner);
  // Kept apart from the reference, which is empty both when no owner was given and when the owner
  // was unloaded; only the second must hide the animation.
  _owned = owner != nullptr;
  _speedRate = speedRate;
  _state = animation && !animation->_frames.empty() ? AnimationState::Play : AnimationState::End;
}

void AnimationDriver::Pause() {
  if (_state == AnimationState::Play) _state = AnimationState::Pause;
}

void AnimationDriver::Resume() {
  if (_state == AnimationState::Pause) _state = AnimationState::Play;
}

const SpriteData::Animation* AnimationDriver::animation() const {
  if (_owned && !_owner) return nullptr;
  return _animation;
}

WrapMode AnimationDriver::wrapMode() const {
  const SpriteData::Animation* a = animation();
  return a ? a->_wrapMode : WrapMode::Once;
}

AnimationName AnimationDriver::animationName() const {
  const SpriteData::Animation* a = animation();
  return a ? a->animationName : AnimationName::MaxNum;
}

const SpriteData::Frame* AnimationDriver::currentFrame() const {
  const SpriteData::Animation* a = animation();
  // The index can be set from outside to any value, so the range is checked here.
  if (!a || _curFrameIndex < 0 || static_cast<size_t>(_curFrameIndex) >= a->_frames.size()) return nullptr;
  return &a->_frames[static_cast<size_t>(_curFrameIndex)];
}

bool AnimationDriver::GetCurrentFrame(SpriteData::Frame& frame) const {
  const SpriteData::Frame* f = currentFrame();
  frame = f ? *f : SpriteData::Frame{};
  return f != nullptr;
}

int32_t AnimationDriver::Hold(int32_t index) const {
  return animation()->_frames[static_cast<size_t>(index)]._holdFrames;
}

bool AnimationDriver::GatherTime(float dt) {
  const float frameSec = 1.f / static_cast<float>(animation()->_frameRate);
  _frameTime += dt;
  if (_frameTime < frameSec) return false;
  // At 10 frames a second with 0.25 s gathered, one tick passes and 0.15 s stays, so the next call
  // ticks again.
  _adv = std::min(1, static_cast<int32_t>(_frameTime / frameSec));
  _frameTime = std::max(0.f, _frameTime - frameSec * static_cast<float>(_adv));
  return true;
}

void AnimationDriver::Tick(float deltaTime) {
  const SpriteData::Animation* a = animation();
  if (_state != AnimationState::Play || !a || !currentFrame()) return;
  switch (a->_wrapMode) {
    case WrapMode::Once:
      if (GatherTime(_speedRate * deltaTime)) TickForward();
      break;
    case WrapMode::Loop:
    case WrapMode::PingPong:
      // The end of the last loop shows on the first call after it.
      if (a->_loopCount >= 1 && _loopCount >= a->_loopCount) {
        _state = AnimationState::End;
        return;
      }
      if (!GatherTime(_speedRate * deltaTime)) return;
      if (a->_wrapMode == WrapMode::Loop) {
        TickForward();
      } else {
        TickPingPong();
      }
      break;
  }
}

// Once stops on the last frame; Loop goes back to its restart frame.
void AnimationDriver::TickForward() {
  const int32_t last = static_cast<int32_t>(animation()->_frames.size()) - 1;
  _holdFrame += _adv;
  if (_holdFrame < Hold(_curFrameIndex)) return;
  _holdFrame = 0;
  if (_curFrameIndex < last) {
    ++_curFrameIndex;
  } else if (animation()->_wrapMode == WrapMode::Loop) {
    // A restart frame outside the list is pulled in: with 4 frames, 9 becomes 3.
    _curFrameIndex = std::clamp(animation()->_loopRestartFrame, 0, last);
    ++_loopCount;
  } else {
    _curFrameIndex = last;
    _state = AnimationState::End;
  }
}

// The hold count rises on the way forward and falls on the way back. Three frames held one tick
// each show as 0, 1, 2, 1, 0, 1. Each turn counts as a loop, so there and back makes two.
void AnimationDriver::TickPingPong() {
  const int32_t last = static_cast<int32_t>(animation()->_frames.size()) - 1;
  if (_directionSign >= 1) {
    _holdFrame += _adv;
    if (_holdFrame < Hold(_curFrameIndex)) return;
    if (_curFrameIndex < last) {
      ++_curFrameIndex;
      _holdFrame = 0;
      return;
    }
    // The turning frame is not shown twice in a row.
    _directionSign = -1;
    if (Hold(last) == 1) {
      _curFrameIndex = std::max(0, _curFrameIndex - 1);
      _holdFrame = Hold(_curFrameIndex) - 1;
    } else {
      // The turn itself uses up a tick. With a hold of 3 the last frame shows for 3 ticks before
      // the turn and 2 after it, 5 in all.
      _holdFrame = Hold(last) - 2;
    }
    ++_loopCount;
    return;
  }
  _holdFrame -= _adv;
  if (_holdFrame >= 0) return;
  if (_curFrameIndex > 0) {
    --_curFrameIndex;
    _holdFrame = Hold(_curFrameIndex) - 1;
    return;
  }
  _directionSign = 1;
  if (Hold(0) == 1) {
    _curFrameIndex = std::min(last, _curFrameIndex + 1);
    _holdFrame = 0;
  } else {
    // Starts at 1 because this tick already counts towards the forward hold of frame 0.
    _holdFrame = 1;
  }
  ++_loopCount;
}

}  // namespace SpriteAnim
