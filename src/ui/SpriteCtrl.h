#pragma once
// Plays the animations of one sprite-animation asset on its node: each update puts the current
// frame's sprite into the renderer (a scene sprite renderer or a UI image, through an adapter) and
// moves the node so that the frame's offset lands where the data says.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "foundation/SpriteAnim/AnimationDriver.h"
#include "foundation/SpriteAnim/SpriteData.h"

namespace eng {
class Image;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace eng

class SpriteCtrl : public eng::Behaviour {
  ENG_COMPONENT(SpriteCtrl)

 public:
  // What the controller draws through.
  class Renderer {
   public:
    virtual ~Renderer() = default;
    virtual eng::Sprite* sprite() const = 0;
    virtual void sprite(eng::Sprite* s) = 0;
    virtual bool enabled() const = 0;
    virtual void enabled(bool on) = 0;
    virtual bool flipX() const = 0;
    virtual bool flipY() const = 0;
    virtual int32_t sortingLayerID() const = 0;
    virtual void sortingLayerID(int32_t id) = 0;
    virtual int32_t sortingOrder() const = 0;
    virtual void sortingOrder(int32_t order) = 0;
    virtual void SetColor(eng::Color color) = 0;
    virtual void FadeColor(eng::Color color, float duration) = 0;
    virtual void SetTintColor(eng::Color color) = 0;
    virtual eng::Color GetTintColor() const = 0;
  };

  // Over a scene sprite renderer; the tint is a per-renderer property block over the material's colour.
  class DefaultRenderer final : public Renderer {
   public:
    explicit DefaultRenderer(eng::SpriteRenderer* spriteRenderer) : _spriteRenderer(spriteRenderer) {}
    eng::Sprite* sprite() const override;
    void sprite(eng::Sprite* s) override;
    bool enabled() const override;
    void enabled(bool on) override;
    bool flipX() const override;
    bool flipY() const override;
    int32_t sortingLayerID() const override;
    void sortingLayerID(int32_t id) override;
    int32_t sortingOrder() const override;
    void sortingOrder(int32_t order) override;
    void SetColor(eng::Color color) override;
    void FadeColor(eng::Color color, float duration) override;
    // Opaque white while no tint was ever set.
    void SetTintColor(eng::Color color) override;
    eng::Color GetTintColor() const override;
    eng::SpriteRenderer* spriteRenderer() const { return _spriteRenderer; }

   private:
    eng::SpriteRenderer* _spriteRenderer;
  };

  // Over a UI image: flips are the node's negative scale; sorting values are kept but draw nothing;
  // there is no tint.
  class UIImageRenderer final : public Renderer {
   public:
    explicit UIImageRenderer(eng::Image* image);
    eng::Sprite* sprite() const override;
    void sprite(eng::Sprite* s) override;
    bool enabled() const override;
    void enabled(bool on) override;
    bool flipX() const override;
    bool flipY() const override;
    int32_t sortingLayerID() const override { return _sortingLayerID; }
    void sortingLayerID(int32_t id) override { _sortingLayerID = id; }
    int32_t sortingOrder() const override { return _sortingOrder; }
    void sortingOrder(int32_t order) override { _sortingOrder = order; }
    void SetColor(eng::Color color) override;
    void FadeColor(eng::Color color, float duration) override;
    // Refused with an error in the log: a UI image has no tint.
    void SetTintColor(eng::Color color) override;
    eng::Color GetTintColor() const override;

   private:
    eng::Image* _image;
    eng::Transform* _transform;
    int32_t _sortingLayerID = 0;
    int32_t _sortingOrder = 0;
  };

  void SetData(SpriteAnim::SpriteData* data) { _data.reset(data); }
  SpriteAnim::SpriteData* data() const { return _data.get(); }
  std::optional<std::string> GetDataName() const;

  void Play(SpriteAnim::AnimationName name, float speedRate = 1.f);
  void Play(SpriteAnim::AnimationName name, eng::Vector2 additionalPosOffset);
  void Play(SpriteAnim::AnimationName name, eng::Vector2 additionalPosOffset, float speedRate);
  void ReplayFromHead();
  void Pause();
  void Resume();

  bool IsPlaying() const;
  bool IsPlaying(SpriteAnim::AnimationName name) const;
  bool IsPlayingOnceAnim() const;
  bool IsAttackHitFrame() const;
  SpriteAnim::AnimationName GetPlayedAnimationName() const;
  bool GetCurrentFrame(SpriteAnim::SpriteData::Frame& frame) const { return _driver.GetCurrentFrame(frame); }
  const SpriteAnim::SpriteData::Frame* currentFrame() const { return _driver.currentFrame(); }
  eng::Vector2 GetCurrentFramePosOffset() const;
  bool GetCurrentFrameLocator(SpriteAnim::SpriteData::LocatorID id, SpriteAnim::SpriteData::Locator& locator) const;

  void SetVisibility(bool visible);
  bool GetVisibility() const;
  void SetColor(eng::Color color);
  void FadeColor(eng::Color color, float duration);
  void SetTintColor(eng::Color color);
  void FadeTintColor(eng::Color color, float duration, eng::Ease easing);
  eng::SpriteRenderer* GetSpriteRenderer() const;

  bool selfUpdate() const { return _selfUpdate; }
  void selfUpdate(bool on) { _selfUpdate = on; }
  Renderer* spriteRenderer() const { return _renderer.get(); }
  float playSpeed() const { return _playSpeed; }
  void playSpeed(float speed) { _playSpeed = speed; }
  float currentUnitPerPixel() const { return _currentUnitPerPixel; }
  eng::Vector2 additionalPosOffset() const { return _additionalPosOffset; }
  const SpriteAnim::AnimationDriver& driver() const { return _driver; }

  // Advances by `deltaTime` (scaled by the play speed) and applies the current frame.
  void UpdateAnimation(float deltaTime);

  void Fields(eng::FieldVisitor& f) override;

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  void Initialize();
  void ApplyFrame(const SpriteAnim::SpriteData::Frame& frame);

  bool _initialize = false;
  eng::Ref<SpriteAnim::SpriteData> _data;
  bool _playOnCreate = false;
  float _randomTimeNoiseMaxSeconds = 0.f;
  SpriteAnim::AnimationName _awakeAnimation = SpriteAnim::AnimationName::Battle_Idle;
  bool _selfUpdate = true;
  SpriteAnim::AnimationDriver _driver;
  std::unique_ptr<Renderer> _renderer;
  eng::Transform* _transform = nullptr;
  float _playSpeed = 1.f;
  float _currentUnitPerPixel = 1.f;
  eng::Vector2 _additionalPosOffset;

 public:
  // A standing offset in pixels that the owner may set (accessory parts put their locator here).
  eng::Vector2 baseOffset;
};
