/*
 * Ids for kinds of BSkill: the six stats take 1 to 6, the two level-ups 7 and 8, and the remaining
 * kinds run on to 15.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class BSkillKind : int32_t {
  None = 0,
  BSkillKind_HPUp = 1,
  BSkillKind_POWUp = 2,
  BSkillKind_HITUp = 3,
  BSkillKind_DEFUp = 4,
  BSkillKind_AVOUp = 5,
  BSkillKind_SPDUp = 6,
  BSkillKind_AbilityLvUp = 7,
  BSkillKind_SpecialLvUp = 8,
  BSkillKind_ADVDest = 9,
  BSkillKind_ADVTap = 10,
  BSkillKind_MapShare = 11,
  BSkillKind_MultiADV = 12,
  BSkillKind_Shop = 13,
  BSkillKind_Event = 14,
  BSkillKind_AutoBattle = 15,
  MaxNum = 16,
};

}  // namespace MasterEnum
