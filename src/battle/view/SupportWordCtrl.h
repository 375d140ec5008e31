#pragma once
// A side's support word ("NO DAMAGE!", "COUNTER!"): slides in from its side, stays a second and slides
// back out; a new word restarts it.
#include <string>

#include "battle/Side.h"
#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"

namespace eng {
class CanvasGroup;
class Text;
class Transform;
}  // namespace eng

namespace Battle {

class SupportWordCtrl : public eng::Behaviour {
  ENG_COMPONENT(Battle::SupportWordCtrl)

 public:
  void SetSide(Side side) { _sign = side == Side::Left ? 1.f : -1.f; }
  void Appear(const std::string& text);
  eng::Text* label() const { return _text; }
  eng::CanvasGroup* canvasGroup() const { return _canvasGroup; }

 protected:
  void OnCreated() override;

 private:
  eng::CanvasGroup* _canvasGroup = nullptr;
  eng::Text* _text = nullptr;
  eng::Transform* _anchor = nullptr;
  eng::Tween _animationSequence;
  float _sign = 1.f;
};

}  // namespace Battle
