/*
 * Looks up the model's nodes once at construction and remembers the shadow's starting local
 * position and scale. Every update works from those stored values, so shrinking never accumulates
 * from one call to the next. Without the shadow, sprite or position root node, an update does
 * nothing.
 */
#include "app/HasShadowModel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/SpriteCtrl.h"

HasShadowModel::HasShadowModel(eng::Transform* root) : _rootTrans(root), _root(root->gameObject()) {
  _posRootTransform = root->Find("PosRoot");
  _spriteTransform = _posRootTransform ? _posRootTransform->Find("Sprite") : nullptr;
  if (_spriteTransform) _spriteCtrl = _spriteTransform->gameObject()->GetComponent<SpriteCtrl>();
  _shadowTransform = root->Find("Shadow");
  if (_shadowTransform) {
    _shadowRenderer = _shadowTransform->gameObject()->GetComponent<eng::SpriteRenderer>();
    _initialShadowLocalPos = _shadowTransform->localPosition();
    _initialShadowLocalScale = _shadowTransform->localScale();
  }
}

void HasShadowModel::OnUpdate() {
  if (!_shadowTransform || !_spriteTransform || !_posRootTransform) return;
  // Going back to the local start first lets the world y read below follow the root, while x and z
  // come from the sprite.
  _shadowTransform->localPosition(_initialShadowLocalPos);
  const eng::Vector3 sprite = _spriteTransform->position();
  _shadowTransform->position({sprite.x, _shadowTransform->position().y, sprite.z});
  const float frameY = _spriteCtrl ? _spriteCtrl->GetCurrentFramePosOffset().y : 0.f;
  const float height = _posRootTransform->localPosition().y + frameY;
  // A height of 75 gives (300 - 75) / 300 = 0.75 of the starting scale; from 300 up it is 0, and
  // below ground it stays 1.
  const float f = std::clamp((kShadowFadeHeight - height) / kShadowFadeHeight, 0.f, 1.f);
  _shadowTransform->localScale(_initialShadowLocalScale * f);
}

void HasShadowModel::SetActive(bool active) {
  _root->SetActive(active);
}
bool HasShadowModel::IsActive() const {
  return _root->activeSelf();
}
eng::Vector3 HasShadowModel::GetFootPos() const {
  return _posRootTransform ? _posRootTransform->position() : _rootTrans->position();
}
