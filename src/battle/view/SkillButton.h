#pragma once
// The two faces of a special button: the face of a slot that holds a special and that of an empty one.
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"

namespace eng {
class Sprite;
}

namespace Battle {

class SkillButton : public eng::Behaviour {
  ENG_COMPONENT(Battle::SkillButton)

 public:
  eng::Sprite* defaultSprite() const { return _defaultSprite; }
  eng::Sprite* blankSprite() const { return _blankSprite; }
  void Fields(eng::FieldVisitor& f) override;

 private:
  eng::Sprite* _defaultSprite = nullptr;
  eng::Sprite* _blankSprite = nullptr;
};

}  // namespace Battle
