#pragma once
// A ground shadow that shrinks as its caster rises and disappears from 300 units up.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace eng {
class SpriteRenderer;
class Transform;
}  // namespace eng

class ShadowSpriteScaler : public eng::Behaviour {
  ENG_COMPONENT(ShadowSpriteScaler)

 public:
  static constexpr float kFadeHeight = 300.f;

  void Fields(eng::FieldVisitor& f) override;

 protected:
  void OnCreated() override;
  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  void Apply();

  eng::Transform* _shadowCaster = nullptr;
  eng::Vector3 _initializeScale{1.f, 1.f, 1.f};
  eng::SpriteRenderer* _spriteRenderer = nullptr;
};
