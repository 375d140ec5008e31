#pragma once
#include <array>

#include "foundation/MasterEnum/SetCharaAnim.h"
#include "foundation/SpriteAnim/AnimationName.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// A pose of a character placed by a story line; the rows at positions 0, 1 and 2 are Stand, Sit and
// Sit2, and spaAnimID is the sprite animation the pose plays.
#define MASTER_COLUMNS_SetCharaAnim(C) \
  C(MasterEnum::SetCharaAnim, id)      \
  C(int32_t, value)                    \
  C(int32_t, spaAnimID)

class SetCharaAnim {
  MASTER_RECORD(SetCharaAnim, MASTER_COLUMNS_SetCharaAnim)
  MASTER_TABLE(SetCharaAnim, MasterEnum::SetCharaAnim, id)

 public:
  static constexpr int32_t kPoseNum = 3;

  static const std::array<SpriteAnim::AnimationName, kPoseNum>& animationNames();
  // The animation of a pose 0..2; none (MaxNum) with a warning for any other pose.
  static SpriteAnim::AnimationName GetAnimationName(MasterEnum::SetCharaAnim pose);
  static void Preprocess();
};
MASTER_TABLE_ALIAS(SetCharaAnim)

}  // namespace MasterData
