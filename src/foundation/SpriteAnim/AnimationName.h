#pragma once
#include <cstdint>

namespace SpriteAnim {

// The animation slots of a sprite-animated character; MaxNum means none.
enum class AnimationName : int32_t {
  Battle_Idle = 0,
  Battle_LAttack = 1,
  Battle_HAttack = 2,
  Battle_Special = 3,
  Battle_SpecialLoop = 4,
  Battle_SpecialMySelf = 5,
  Battle_SpecialBuff = 6,
  Battle_Appear = 7,
  Battle_Dead = 8,
  Battle_Win = 9,
  Battle_Damage = 10,
  Battle_DyingDamage = 11,
  Battle_Guard = 12,
  Garden_Idle = 13,
  Garden_Yawn = 14,
  Garden_Sleep = 15,
  Garden_Delight = 16,
  ADV_Fly = 17,
  MaxNum = 18,
};

}  // namespace SpriteAnim
