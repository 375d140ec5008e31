#pragma once
// A sprite-animated model over a fixed node layout (root → "PosRoot" → "Sprite" with the SpriteCtrl,
// root → "Shadow" optional) whose ground shadow follows it and shrinks as the model rises.
#include "engine/math/Vector3.h"

namespace eng {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace eng
class SpriteCtrl;

class HasShadowModel {
 public:
  explicit HasShadowModel(eng::Transform* root);
  virtual ~HasShadowModel() = default;

  // Called by the owner (per frame or per battle tick).
  virtual void OnUpdate();

  void SetActive(bool active);
  bool IsActive() const;
  eng::Vector3 GetFootPos() const;

  eng::Transform* rootTrans() const { return _rootTrans; }
  eng::GameObject* root() const { return _root; }
  SpriteCtrl* spriteCtrl() const { return _spriteCtrl; }
  eng::SpriteRenderer* shadowRenderer() const { return _shadowRenderer; }
  eng::Transform* spriteTransform() const { return _spriteTransform; }
  eng::Transform* posRootTransform() const { return _posRootTransform; }
  eng::Transform* shadowTransform() const { return _shadowTransform; }

  // Shadows reach zero at this height in pixels.
  static constexpr float kShadowFadeHeight = 300.f;

 protected:
  eng::Transform* _rootTrans;
  eng::GameObject* _root;
  SpriteCtrl* _spriteCtrl = nullptr;
  eng::SpriteRenderer* _shadowRenderer = nullptr;
  eng::Transform* _spriteTransform = nullptr;
  eng::Transform* _posRootTransform = nullptr;
  eng::Transform* _shadowTransform = nullptr;
  eng::Vector3 _initialShadowLocalPos{};
  eng::Vector3 _initialShadowLocalScale{};
};
