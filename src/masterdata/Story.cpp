/*
 * Sorts the loaded story rows into one group per episode and serves whole episodes from those
 * groups, besides writing a row as text for logs. Preprocess fills the shared groups and Select
 * just reads them, so Preprocess has to run after the table is loaded and before the first lookup.
 * The groups hold pointers to the table's rows, not copies, so they are of use only while those
 * rows stay where they are.
 */
#include "masterdata/Story.h"

#include <array>
#include <cstdio>

#include "engine/core/ProcessStatic.h"
#include "masterdata/RowGroups.h"

namespace MasterData {

namespace {
// A function-local static is built on the first call, whatever the order in which other files'
// statics are set up.
eng::ProcessStatic<RowGroups<Story>>& RecordsByEpisode() {
  static eng::ProcessStatic<RowGroups<Story>> groups;
  return groups;
}

// Ids from 1 up to just below MaxNum are padded to six digits, so 42 gives "Story_000042"; 0,
// negative values and MaxNum or above come out as the bare number.
std::string IdName(MasterEnum::Story id) {
  int32_t v = static_cast<int32_t>(id);
  if (v <= 0 || v >= static_cast<int32_t>(MasterEnum::Story::MaxNum)) return std::to_string(v);
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "Story_%06d", v);
  return text.data();
}

std::string CommandName(MasterEnum::StoryCmd command) {
  switch (command) {
    case MasterEnum::StoryCmd::None: return "None";
    case MasterEnum::StoryCmd::StoryCmd_Msg: return "StoryCmd_Msg";
    case MasterEnum::StoryCmd::StoryCmd_Picture: return "StoryCmd_Picture";
    case MasterEnum::StoryCmd::StoryCmd_Tutorial: return "StoryCmd_Tutorial";
    case MasterEnum::StoryCmd::StoryCmd_GetMoney: return "StoryCmd_GetMoney";
    case MasterEnum::StoryCmd::StoryCmd_GetItem: return "StoryCmd_GetItem";
    case MasterEnum::StoryCmd::StoryCmd_MsgMakeRuntime: return "StoryCmd_MsgMakeRuntime";
    case MasterEnum::StoryCmd::StoryCmd_EventCallback: return "StoryCmd_EventCallback";
    case MasterEnum::StoryCmd::StoryCmd_JumpSeqNum: return "StoryCmd_JumpSeqNum";
    case MasterEnum::StoryCmd::StoryCmd_ExitEpisode: return "StoryCmd_ExitEpisode";
    case MasterEnum::StoryCmd::StoryCmd_SetChara: return "StoryCmd_SetChara";
    case MasterEnum::StoryCmd::StoryCmd_UnSetChara: return "StoryCmd_UnSetChara";
    case MasterEnum::StoryCmd::StoryCmd_MsgDialog: return "StoryCmd_MsgDialog";
    case MasterEnum::StoryCmd::StoryCmd_FadeIN: return "StoryCmd_FadeIN";
    case MasterEnum::StoryCmd::StoryCmd_FadeOUT: return "StoryCmd_FadeOUT";
    case MasterEnum::StoryCmd::StoryCmd_WaitSeconds: return "StoryCmd_WaitSeconds";
    case MasterEnum::StoryCmd::StoryCmd_PlayEffects: return "StoryCmd_PlayEffects";
    case MasterEnum::StoryCmd::StoryCmd_StopEffects: return "StoryCmd_StopEffects";
    case MasterEnum::StoryCmd::MaxNum: return "MaxNum";
  }
  // Reached by a value that matches no enumerator. Leaving out a default case lets compilers warn
  // when a new command has no name here.
  return std::to_string(static_cast<int32_t>(command));
}
}  // namespace

std::string Story::ToString() const {
  return "id:" + IdName(id_) + "(" + std::to_string(value_) + "), epi:" + std::to_string(episode_) +
         ", seq:" + std::to_string(seqNumber_) + ", cmd:" + CommandName(command_) +
         ", para:" + std::to_string(numParam_);
}

const std::vector<const Story*>& Story::Select(MasterEnum::Episode episode) {
  return RecordsByEpisode()->Of(static_cast<int32_t>(episode));
}

void Story::Preprocess() {
  // Built aside and then moved over the old groups, so a second run replaces the rows instead of
  // adding them twice.
  RowGroups<Story> byEpisode;
  for (const Story& row : recoards()) {
    if (row.id_ != MasterEnum::Story::None) byEpisode.Add(row.episode_, &row);
  }
  *RecordsByEpisode() = std::move(byEpisode);
}

}  // namespace MasterData
