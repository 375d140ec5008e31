/*
 * Leaves copies of the owner's sprite behind it, each at the pose the owner had when the copy was
 * placed. Update adds up the time, and once the interval is reached PlaceAfterimage takes the next
 * slot of the ring, replacing the oldest image when the ring is full. GrowRadial handles the
 * widening and fading of the radial type. Images are shown between StartBlur and StopBlur, and the
 * owner of this object has to call Update.
 */
#include "app/Blur.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

Blur::Blur(eng::Transform* owner, eng::SpriteRenderer* ownerRenderer)
    : _ownerTransform(owner), _ownerSpriteRenderer(ownerRenderer) {
  // The root hangs two levels above the owner, so the images do not follow the movement of the
  // owner or its parent. Without that ancestor the root stays null, and StartBlur and StopBlur
  // return at once.
  if (!owner || !ownerRenderer || !owner->parent() || !owner->parent()->parent()) return;
  _blurRoot = eng::GameObject::Create("Blur", owner->parent()->parent());
  for (int32_t i = 0; i < BlurNum; ++i) {
    auto* r =
        eng::GameObject::Create("B" + std::to_string(i), _blurRoot->transform())->AddComponent<eng::SpriteRenderer>();
    r->enabled(false);
    r->flipX = ownerRenderer->flipX;
    r->sortingLayerID(ownerRenderer->sortingLayerID());
    r->sortingOrder(ownerRenderer->sortingOrder());
    _blurRenderers[static_cast<size_t>(i)] = r;
  }
}

void Blur::StartBlur(BlurType type) {
  if (!_blurRoot) return;
  if (_blurEnable) StopBlur();
  _type = type;
  _blurEnable = true;
  _blurRoot->SetActive(true);
  _blurIndex = 0;
  _blurTimer = 0.f;
  // An enabled slot counts as part of the trail, so images of an earlier blur must be switched
  // off.
  for (eng::SpriteRenderer* r : _blurRenderers) r->enabled(false);
}

void Blur::StopBlur() {
  if (!_blurRoot) return;
  _blurEnable = false;
  _blurRoot->SetActive(false);
  for (eng::SpriteRenderer* r : _blurRenderers) r->enabled(false);
}

void Blur::Update(float dt) {
  if (!_blurEnable) return;
  const float interval = _type == BlurType::Velocity ? VelocityBlurInterval : RadialBlurInterval;
  _blurTimer += dt;
  if (_blurTimer >= interval) PlaceAfterimage();
  if (_type == BlurType::Radial) GrowRadial(dt);
}

void Blur::PlaceAfterimage() {
  eng::SpriteRenderer* slot = _blurRenderers[static_cast<size_t>(_blurIndex)];
  slot->enabled(true);
  slot->sprite(_ownerSpriteRenderer->sprite());
  eng::Transform* t = slot->transform();
  t->localScale(_ownerTransform->localScale());
  t->position(_ownerTransform->position());
  t->rotation(_ownerTransform->rotation());
  // The newest image sits just under the owner, each older one a step further down and darker.
  for (int32_t k = 1; k <= BlurNum; ++k) {
    // Steps back through the ring; adding BlurNum keeps the index from going negative. For slot 1
    // and k = 4, -3 % 4 is -3, plus 4 is 1... taken from index 1 - 3 = -2 it gives 2.
    const int32_t i = ((_blurIndex - (k - 1)) % BlurNum + BlurNum) % BlurNum;
    eng::SpriteRenderer* r = _blurRenderers[static_cast<size_t>(i)];
    // Slots fill in ring order, so the first disabled one means there are no older images yet.
    if (!r->enabled()) break;
    r->sortingOrder(_ownerSpriteRenderer->sortingOrder() - k);
    if (_type == BlurType::Velocity) {
      // The newest image keeps the blur colour and the fourth loses 0.3 per channel, so white
      // becomes 0.7.
      const float d = 0.1f * static_cast<float>(k - 1);
      r->color({_blurColor.r - d, _blurColor.g - d, _blurColor.b - d, _blurColor.a});
    } else {
      r->color({1.f, 1.f, 1.f, 0.5f});
    }
  }
  if (_type == BlurType::Radial) _radialWorks[static_cast<size_t>(_blurIndex)]._time = 0.f;
  _blurTimer = 0.f;
  _blurIndex = (_blurIndex + 1) % BlurNum;
}

void Blur::GrowRadial(float dt) {
  for (int32_t k = 0; k < BlurNum; ++k) {
    const int32_t i = ((_blurIndex - k) % BlurNum + BlurNum) % BlurNum;
    eng::SpriteRenderer* r = _blurRenderers[static_cast<size_t>(i)];
    if (!r->enabled()) break;
    RadialWork& w = _radialWorks[static_cast<size_t>(i)];
    w._time += dt;
    // Growth takes half a second: at 0.25 s p is 0.5, the scale 2 and the alpha 0.25.
    const float p = std::clamp(2.f * w._time, 0.f, 1.f);
    const float s = 1.f + 2.f * p;
    r->transform()->localScale({s, s, s});
    r->color({1.f, 1.f, 1.f, 0.5f - 0.5f * p});
  }
}
