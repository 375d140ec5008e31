/*
 * Command ids for story lines. Because the numbering has a gap, MaxNum is one past the highest
 * value and not a count of members; a table indexed by command needs 20 slots.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

// No command has the value 2 or 3.
enum class StoryCmd : int32_t {
  None = 0,
  StoryCmd_Msg = 1,
  StoryCmd_Picture = 4,
  StoryCmd_Tutorial = 5,
  StoryCmd_GetMoney = 6,
  StoryCmd_GetItem = 7,
  StoryCmd_MsgMakeRuntime = 8,
  StoryCmd_EventCallback = 9,
  StoryCmd_JumpSeqNum = 10,
  StoryCmd_ExitEpisode = 11,
  StoryCmd_SetChara = 12,
  StoryCmd_UnSetChara = 13,
  StoryCmd_MsgDialog = 14,
  StoryCmd_FadeIN = 15,
  StoryCmd_FadeOUT = 16,
  StoryCmd_WaitSeconds = 17,
  StoryCmd_PlayEffects = 18,
  StoryCmd_StopEffects = 19,
  MaxNum = 20,
};

}  // namespace MasterEnum
