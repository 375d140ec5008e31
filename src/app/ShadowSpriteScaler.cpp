/*
 * Scales a shadow sprite by its caster's height above it, starting from the scale the node had at
 * creation.
 */
#include "app/ShadowSpriteScaler.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void ShadowSpriteScaler::OnCreated() {
  _spriteRenderer = GetComponent<eng::SpriteRenderer>();
  _initializeScale = transform()->localScale();
}

void ShadowSpriteScaler::Apply() {
  if (!_shadowCaster || !_spriteRenderer) return;
  const float d = _shadowCaster->position().y - transform()->position().y;
  if (d < kFadeHeight) {
    _spriteRenderer->enabled(true);
    // A caster 75 above the shadow gives (300 - 75) / 300 = 0.75 of the initial scale; the clamp
    // holds a caster below the shadow at full size.
    transform()->localScale(_initializeScale * std::clamp((kFadeHeight - d) / kFadeHeight, 0.f, 1.f));
  } else {
    _spriteRenderer->enabled(false);
  }
}

void ShadowSpriteScaler::Fields(eng::FieldVisitor& f) {
  f("_shadowCaster", _shadowCaster);
}
