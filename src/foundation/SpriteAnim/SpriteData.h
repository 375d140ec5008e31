#pragma once
// The frames of one character's animations: eighteen slots (one per AnimationName), each a list of
// frames with hold ticks, sprite, pixel offset, anchor, flags and attachment points (locators).
// Asset: { "$type": "SpriteAnim.SpriteData", "_anim_Battle_Idle": { "_loopCount", "_loopRestartFrame",
// "_frameRate", "_wrapMode", "_frames": [ { "_holdFrames", "_flags", "_sprite": "atlasPath#name",
// "_offset": [x, y], "_anchorPos", "_locators": [ { "_enabled", "_locatorID", "_offset", "_rotation",
// "_param1" } ] } ] }, … }. An animation that cannot play (no frames, a frame rate of 0 or less, a
// negative hold count) is left out with a warning; a sprite the atlas lacks is drawn as none.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Flags.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "foundation/SpriteAnim/AnimationName.h"

namespace SpriteAnim {

class SpriteData final : public eng::DataAsset {
  ENG_ASSET(SpriteAnim::SpriteData, "SpriteAnim.SpriteData")

 public:
  enum class WrapMode : int32_t { Once = 0, Loop = 1, PingPong = 2 };
  enum class FrameFlag : int32_t { None = 0, AttackHitTrigger = 1 };
  enum class AnchorPos : int32_t { Center = 0, MiddleButtom = 1 };
  enum class LocatorID : int32_t {
    RodAttach = 0,
    RideChara = 1,
    FrontWing = 2,
    AcceHead = 3,
    AcceBody = 4,
    AcceSide = 5,
    AcceBody2 = 6,
    AcceSide2 = 7,
    Pendant = 8,
  };

  struct Locator {
    bool _enabled = false;
    LocatorID _locatorID = LocatorID::RodAttach;
    eng::Vector2 _offset;
    float _rotation = 0.f;
    int32_t _param1 = 0;
  };

  struct Frame {
    int32_t _holdFrames = 0;
    FrameFlag _flags = FrameFlag::None;
    eng::Ref<eng::Sprite> _sprite;  // none when the atlas lacks it or was unloaded
    eng::Vector2 _offset;
    AnchorPos _anchorPos = AnchorPos::Center;
    std::vector<Locator> _locators;
  };

  class Animation {
   public:
    AnimationName animationName = AnimationName::MaxNum;
    int32_t _loopCount = 0;
    int32_t _loopRestartFrame = 0;
    int32_t _frameRate = 15;
    WrapMode _wrapMode = WrapMode::Once;
    std::vector<Frame> _frames;
  };

  static constexpr size_t kSlotCount = static_cast<size_t>(AnimationName::MaxNum);
  // Limits against outside data: far above any authored character.
  static constexpr size_t kMaxFrames = 1024;
  static constexpr size_t kMaxLocators = 32;

  // None for an empty slot or a name outside the slots.
  const Animation* GetAnimation(AnimationName name) const;

  bool Read(const nlohmann::json& document, std::string& error) override;

 private:
  std::array<std::unique_ptr<Animation>, kSlotCount> _animations;
};

// The stored slot name of an animation ("_anim_Battle_Idle").
const char* SlotFieldName(AnimationName name);

}  // namespace SpriteAnim

ENG_FLAGS(SpriteAnim::SpriteData::FrameFlag)
