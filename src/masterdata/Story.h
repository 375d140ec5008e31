#pragma once
#include <string>
#include <vector>

#include "foundation/MasterEnum/Effect.h"
#include "foundation/MasterEnum/Episode.h"
#include "foundation/MasterEnum/Person.h"
#include "foundation/MasterEnum/SoundEffect.h"
#include "foundation/MasterEnum/Story.h"
#include "foundation/MasterEnum/StoryCmd.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// One line of an episode's script; the lines run in table order and seqNumber only names jump targets.
// What message, numParam and numParam2 mean depends on the command.
#define MASTER_COLUMNS_Story(C)    \
  C(MasterEnum::Story, id)         \
  C(int32_t, value)                \
  C(int32_t, episode)              \
  C(int32_t, seqNumber)            \
  C(MasterEnum::StoryCmd, command) \
  C(MasterEnum::Person, speaker)   \
  C(Lstring, message)              \
  C(int32_t, numParam)             \
  C(int32_t, numParam2)            \
  C(MasterEnum::Effect, effectID)  \
  C(MasterEnum::SoundEffect, seID)

class Story {
  MASTER_RECORD(Story, MASTER_COLUMNS_Story)
  MASTER_TABLE(Story, MasterEnum::Story, id)

 public:
  // The line for diagnostic logs: id, value, episode, seqNumber, command and numParam.
  std::string ToString() const;

  // The episode's lines in table order; empty when it has none.
  static const std::vector<const Story*>& Select(MasterEnum::Episode episode);
  static void Preprocess();
};
MASTER_TABLE_ALIAS(Story)

}  // namespace MasterData
