/*
 * Gives the field visitor a button's two face sprites under their names.
 */
#include "battle/view/SkillButton.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Fields.h"

namespace Battle {

void SkillButton::Fields(eng::FieldVisitor& f) {
  f("_defaultSprite", _defaultSprite);
  f("_blankSprite", _blankSprite);
}

}  // namespace Battle
