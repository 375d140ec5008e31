/*
 * Maps each pose of a placed character to the sprite animation it plays. Preprocess copies the
 * animation numbers of the first three rows into a shared array, and both getters read that array
 * instead of the table.
 */
#include "masterdata/SetCharaAnim.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"

namespace MasterData {

namespace {
using Names = std::array<SpriteAnim::AnimationName, SetCharaAnim::kPoseNum>;
eng::ProcessStatic<Names>& AnimationNames() {
  // Starts with MaxNum in every slot, so a lookup made before Preprocess yields no animation
  // rather than whichever one has the value 0.
  static eng::ProcessStatic<Names> names(
      Names{SpriteAnim::AnimationName::MaxNum, SpriteAnim::AnimationName::MaxNum, SpriteAnim::AnimationName::MaxNum});
  return names;
}
}  // namespace

const std::array<SpriteAnim::AnimationName, SetCharaAnim::kPoseNum>& SetCharaAnim::animationNames() {
  return *AnimationNames();
}

SpriteAnim::AnimationName SetCharaAnim::GetAnimationName(MasterEnum::SetCharaAnim pose) {
  int32_t i = static_cast<int32_t>(pose);
  // The pose is used as an array index, so both ends are checked; 3 is already out of range.
  if (i < 0 || i >= kPoseNum) {
    eng::Log::Warning("SetCharaAnim: no pose " + std::to_string(i));
    return SpriteAnim::AnimationName::MaxNum;
  }
  return (*AnimationNames())[static_cast<size_t>(i)];
}

// By position, row 0 included. A table shorter than the three poses leaves the missing poses at none.
void SetCharaAnim::Preprocess() {
  Names names{SpriteAnim::AnimationName::MaxNum, SpriteAnim::AnimationName::MaxNum, SpriteAnim::AnimationName::MaxNum};
  const auto& rows = recoards();
  for (size_t i = 0; i < names.size(); ++i) {
    if (i < rows.size()) {
      names[i] = static_cast<SpriteAnim::AnimationName>(rows[i].spaAnimID_);
    } else {
      eng::Log::Warning("SetCharaAnim: the table has no row for pose " + std::to_string(i));
    }
  }
  *AnimationNames() = names;
}

}  // namespace MasterData
