/*
 * Ids for categories of status comment. The six stats from HP to SPD take 7 to 12, in the order
 * BSkillKind uses for 1 to 6; ALL follows at 13.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class StCommentCategory : int32_t {
  None = 0,
  StCommentCategory_Rank = 1,
  StCommentCategory_Turn = 2,
  StCommentCategory_Race = 3,
  StCommentCategory_Personality = 4,
  StCommentCategory_WinNum = 5,
  StCommentCategory_Prize = 6,
  StCommentCategory_HP = 7,
  StCommentCategory_POW = 8,
  StCommentCategory_HIT = 9,
  StCommentCategory_DEF = 10,
  StCommentCategory_AVO = 11,
  StCommentCategory_SPD = 12,
  StCommentCategory_ALL = 13,
  MaxNum = 14,
};

}  // namespace MasterEnum
