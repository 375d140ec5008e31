/*
 * Drives one sprite animation and pushes its current frame to the component that draws the node.
 * Play, ReplayFromHead and Resume pass the request to the driver and then run UpdateAnimation with
 * zero time, so the result shows within the same call; Update runs it with the elapsed time.
 * UpdateAnimation advances the driver, and ApplyFrame writes the sprite and the node's local
 * position. Initialize picks the adapter that everything draws through, so until it has run the
 * colour and visibility calls do nothing.
 */
#include "ui/SpriteCtrl.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

using SpriteAnim::AnimationName;
using SpriteAnim::AnimationState;
using SpriteAnim::SpriteData;

namespace {
// The id is looked up on the first call and reused from then on.
int32_t ColorProperty() {
  static const int32_t id = eng::Shader::PropertyToID("_Color");
  return id;
}
}  // namespace

// --- DefaultRenderer

eng::Sprite* SpriteCtrl::DefaultRenderer::sprite() const {
  return _spriteRenderer->sprite();
}
void SpriteCtrl::DefaultRenderer::sprite(eng::Sprite* s) {
  _spriteRenderer->sprite(s);
}
bool SpriteCtrl::DefaultRenderer::enabled() const {
  return _spriteRenderer->enabled();
}
void SpriteCtrl::DefaultRenderer::enabled(bool on) {
  _spriteRenderer->enabled(on);
}
bool SpriteCtrl::DefaultRenderer::flipX() const {
  return _spriteRenderer->flipX;
}
bool SpriteCtrl::DefaultRenderer::flipY() const {
  return _spriteRenderer->flipY;
}
int32_t SpriteCtrl::DefaultRenderer::sortingLayerID() const {
  return _spriteRenderer->sortingLayerID();
}
void SpriteCtrl::DefaultRenderer::sortingLayerID(int32_t id) {
  _spriteRenderer->sortingLayerID(id);
}
int32_t SpriteCtrl::DefaultRenderer::sortingOrder() const {
  return _spriteRenderer->sortingOrder();
}
void SpriteCtrl::DefaultRenderer::sortingOrder(int32_t order) {
  _spriteRenderer->sortingOrder(order);
}
void SpriteCtrl::DefaultRenderer::SetColor(eng::Color color) {
  _spriteRenderer->color(color);
}

void SpriteCtrl::DefaultRenderer::FadeColor(eng::Color color, float duration) {
  // The lambdas hold the renderer itself and not this adapter, so a running fade doesn't need the
  // adapter to stay alive.
  eng::SpriteRenderer* r = _spriteRenderer;
  eng::Tween::To([r] { return r->color(); }, [r](eng::Color c) { r->color(c); }, color, duration).SetTarget(r);
}

void SpriteCtrl::DefaultRenderer::SetTintColor(eng::Color color) {
  eng::MaterialPropertyBlock block;
  // The current block is read first so that other properties set on it survive; a fresh block
  // would replace them.
  _spriteRenderer->GetPropertyBlock(block);
  block.SetColor(ColorProperty(), color);
  _spriteRenderer->SetPropertyBlock(block);
}

eng::Color SpriteCtrl::DefaultRenderer::GetTintColor() const {
  return _spriteRenderer->propertyBlock().GetColor(ColorProperty(), eng::Color::white());
}

// --- UIImageRenderer

SpriteCtrl::UIImageRenderer::UIImageRenderer(eng::Image* image) : _image(image), _transform(image->transform()) {}
eng::Sprite* SpriteCtrl::UIImageRenderer::sprite() const {
  return _image->sprite();
}
void SpriteCtrl::UIImageRenderer::sprite(eng::Sprite* s) {
  _image->sprite(s);
}
bool SpriteCtrl::UIImageRenderer::enabled() const {
  return _image->enabled();
}
void SpriteCtrl::UIImageRenderer::enabled(bool on) {
  _image->enabled(on);
}
bool SpriteCtrl::UIImageRenderer::flipX() const {
  return _transform->localScale().x < 0.f;
}
bool SpriteCtrl::UIImageRenderer::flipY() const {
  return _transform->localScale().y < 0.f;
}
void SpriteCtrl::UIImageRenderer::SetColor(eng::Color color) {
  _image->color(color);
}

void SpriteCtrl::UIImageRenderer::FadeColor(eng::Color color, float duration) {
  eng::Image* image = _image;
  eng::Tween::To([image] { return image->color(); }, [image](eng::Color c) { image->color(c); }, color, duration)
      .SetTarget(image);
}

void SpriteCtrl::UIImageRenderer::SetTintColor(eng::Color /*color*/) {
  eng::Log::Error("SpriteCtrl.UIImageRenderer: a UI image has no tint (not supported)");
}

eng::Color SpriteCtrl::UIImageRenderer::GetTintColor() const {
  eng::Log::Error("SpriteCtrl.UIImageRenderer: a UI image has no tint (not implemented)");
  return eng::Color::white();
}

// --- SpriteCtrl

void SpriteCtrl::OnCreated() {
  // This has to come before Play, which applies a frame at once: ApplyFrame returns early while
  // there is no renderer.
  Initialize();
  if (_playOnCreate && _data) {
    Play(_awakeAnimation, 1.f);
    // A random head start puts nodes that share an animation out of step. It goes through the play
    // speed like any other advance.
    if (_randomTimeNoiseMaxSeconds > 0.f) UpdateAnimation(eng::Random::Range(0.f, _randomTimeNoiseMaxSeconds));
  }
}

void SpriteCtrl::Initialize() {
  if (_initialize) return;
  // Set before the lookup, so a node with neither component stays without a renderer and isn't
  // searched again.
  _initialize = true;
  // The sprite renderer wins when the node has both components.
  if (auto* sr = GetComponent<eng::SpriteRenderer>()) {
    _renderer = std::make_unique<DefaultRenderer>(sr);
  } else if (auto* image = GetComponent<eng::Image>()) {
    _renderer = std::make_unique<UIImageRenderer>(image);
  }
  _transform = transform();
}

void SpriteCtrl::Update() {
  // With self-update off, the owner has to call UpdateAnimation for time to advance.
  if (_selfUpdate) UpdateAnimation(eng::Time::deltaTime());
}

std::optional<std::string> SpriteCtrl::GetDataName() const {
  if (!_data) return std::nullopt;
  return _data->name();
}

void SpriteCtrl::Play(AnimationName name, float speedRate) {
  // The zero offset also clears one left by an earlier Play.
  Play(name, eng::Vector2{}, speedRate);
}

void SpriteCtrl::Play(AnimationName name, eng::Vector2 additionalPosOffset) {
  Play(name, additionalPosOffset, 1.f);
}

void SpriteCtrl::Play(AnimationName name, eng::Vector2 additionalPosOffset, float speedRate) {
  // Stored before the update below, which already places the node with it.
  _additionalPosOffset = additionalPosOffset;
  SpriteData* data = _data.get();
  // Without data the driver is given a null animation.
  _driver.Play(data ? data->GetAnimation(name) : nullptr, speedRate, data);
  UpdateAnimation(0.f);
}

// Restarts the driver's current animation at rate 1, whatever rate it was started with. The
// additional offset of the last Play stays in force.
void SpriteCtrl::ReplayFromHead() {
  SpriteData* data = _data.get();
  _driver.Play(data ? data->GetAnimation(_driver.animationName()) : nullptr, 1.f, data);
  UpdateAnimation(0.f);
}

void SpriteCtrl::Pause() {
  _driver.Pause();
}

void SpriteCtrl::Resume() {
  _driver.Resume();
  UpdateAnimation(0.f);
}

bool SpriteCtrl::IsPlaying() const {
  // Every state but End counts as playing.
  return _driver.state() != AnimationState::End;
}

bool SpriteCtrl::IsPlaying(AnimationName name) const {
  return IsPlaying() && _driver.animationName() == name;
}

bool SpriteCtrl::IsPlayingOnceAnim() const {
  return IsPlaying() && _driver.wrapMode() == SpriteData::WrapMode::Once;
}

bool SpriteCtrl::IsAttackHitFrame() const {
  const SpriteData::Frame* f = _driver.currentFrame();
  // The flags are a bit set, so one bit is masked out and the others don't matter.
  return f && (f->_flags & SpriteData::FrameFlag::AttackHitTrigger) != SpriteData::FrameFlag::None;
}

AnimationName SpriteCtrl::GetPlayedAnimationName() const {
  // SetData doesn't touch the driver, so its name is reported only while data is set; MaxNum means
  // there is none.
  return _data ? _driver.animationName() : AnimationName::MaxNum;
}

eng::Vector2 SpriteCtrl::GetCurrentFramePosOffset() const {
  const SpriteData::Frame* f = _driver.currentFrame();
  return f ? f->_offset : eng::Vector2{};
}

// The first enabled locator with the id wins. On a miss, or with no current frame, the output is
// overwritten with a default locator, so a value the caller put there is lost.
bool SpriteCtrl::GetCurrentFrameLocator(SpriteData::LocatorID id, SpriteData::Locator& locator) const {
  if (const SpriteData::Frame* f = _driver.currentFrame()) {
    for (const SpriteData::Locator& l : f->_locators) {
      if (l._enabled && l._locatorID == id) {
        locator = l;
        return true;
      }
    }
  }
  locator = SpriteData::Locator{};
  return false;
}

void SpriteCtrl::SetVisibility(bool visible) {
  if (_renderer) _renderer->enabled(visible);
}

bool SpriteCtrl::GetVisibility() const {
  return _renderer && _renderer->enabled();
}

void SpriteCtrl::SetColor(eng::Color color) {
  if (_renderer) _renderer->SetColor(color);
}

void SpriteCtrl::FadeColor(eng::Color color, float duration) {
  if (_renderer) _renderer->FadeColor(color, duration);
}

void SpriteCtrl::SetTintColor(eng::Color color) {
  if (_renderer) _renderer->SetTintColor(color);
}

void SpriteCtrl::FadeTintColor(eng::Color color, float duration, eng::Ease easing) {
  if (!_renderer) return;
  // The start tint is read once, so a tint set by someone else during the fade is overwritten at
  // the next step.
  const eng::Color base = _renderer->GetTintColor();
  eng::Ref<SpriteCtrl> self(this);
  // Not tied to the controller's life, as the tween facility would; the step checks it is alive.
  eng::Tween::Value(0.f, 1.f, duration, [self, base, color](float t) {
    SpriteCtrl* ctrl = self.get();
    if (!ctrl || !ctrl->_renderer) return;
    // An easing curve may overshoot, and the clamp keeps each channel between its two ends. A red
    // going from 1 to 0.2 is 0.6 at t = 0.5.
    t = std::clamp(t, 0.f, 1.f);
    ctrl->_renderer->SetTintColor({base.r + (color.r - base.r) * t, base.g + (color.g - base.g) * t,
                                   base.b + (color.b - base.b) * t, base.a + (color.a - base.a) * t});
  }).SetEase(easing);
}

eng::SpriteRenderer* SpriteCtrl::GetSpriteRenderer() const {
  // Null for a UI image, and also before a renderer was picked.
  auto* r = dynamic_cast<DefaultRenderer*>(_renderer.get());
  return r ? r->spriteRenderer() : nullptr;
}

void SpriteCtrl::UpdateAnimation(float deltaTime) {
  // Reset ahead of the data check, so that without data or a frame it reads 1 and not the last
  // sprite's value.
  _currentUnitPerPixel = 1.f;
  if (!_data) return;
  // The play speed is separate from the rate Play gives the driver: at speed 2, a step of 0.1
  // seconds ticks the driver by 0.2.
  _driver.Tick(_playSpeed * deltaTime);
  if (const SpriteData::Frame* f = _driver.currentFrame()) ApplyFrame(*f);
}

// Offsets are summed in pixels and converted to units at the end. With offset (4, 2), a bottom
// anchor, a sprite 64 high, scale 1, no flip, no base offset and 100 pixels per unit, y becomes 2
// + 32 = 34 and the node lands at (0.04, 0.34) plus the additional offset.
void SpriteCtrl::ApplyFrame(const SpriteData::Frame& frame) {
  if (!_renderer || !_transform) return;
  eng::Sprite* sprite = frame._sprite.get();
  _renderer->sprite(sprite);
  eng::Vector2 offset = frame._offset;
  // Half the height is added before scaling, so the lift grows with the node.
  if (frame._anchorPos == SpriteData::AnchorPos::MiddleButtom && sprite) offset.y += sprite->rect.height / 2.f;
  // A node's own scale doesn't affect its local position, so the offset has to be scaled by hand.
  const eng::Vector3 scale = _transform->localScale();
  offset.x *= scale.x;
  offset.y *= scale.y;
  if (_renderer->flipX()) offset.x = -offset.x;
  if (_renderer->flipY()) offset.y = -offset.y;
  // A missing sprite or a pixels-per-unit value of zero or less gives a factor of 1, which avoids
  // the division by zero.
  _currentUnitPerPixel = sprite && sprite->pixelsPerUnit > 0.f ? 1.f / sprite->pixelsPerUnit : 1.f;
  // The base offset is in pixels and is neither scaled nor flipped; the additional offset is
  // already in local units. Local z is forced to 0 on each applied frame.
  _transform->localPosition({_additionalPosOffset.x + (offset.x + baseOffset.x) * _currentUnitPerPixel,
                             _additionalPosOffset.y + (offset.y + baseOffset.y) * _currentUnitPerPixel, 0.f});
}

void SpriteCtrl::Fields(eng::FieldVisitor& f) {
  // Only these four values reach the visitor; play speed, offsets and driver state don't.
  f("_data", _data);
  f("_playOnCreate", _playOnCreate);
  f("_randomTimeNoiseMaxSeconds", _randomTimeNoiseMaxSeconds);
  f("_awakeAnimation", _awakeAnimation);
}
