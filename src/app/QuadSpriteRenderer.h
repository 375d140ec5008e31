#pragma once
// A sprite's whole texture drawn on a plain quad with an unlit alpha-blended material.
#include "engine/core/Behaviour.h"

namespace eng {
class Sprite;
}

class QuadSpriteRenderer : public eng::Behaviour {
  ENG_COMPONENT(QuadSpriteRenderer)

 public:
  void Fields(eng::FieldVisitor& f) override;

 protected:
  void OnCreated() override;

 private:
  eng::Sprite* _sprite = nullptr;
};
