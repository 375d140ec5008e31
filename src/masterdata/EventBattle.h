#pragma once
#include <string>
#include <vector>

#include "foundation/MasterEnum/Enemy.h"
#include "foundation/MasterEnum/Event.h"
#include "foundation/MasterEnum/EventBattle.h"
#include "foundation/MasterEnum/Rod.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// An opponent of an event battle (dailyRank -1) or of a daily battle (the arena rank it serves),
// drawn by ratio within its group: the consecutive rows of one event and daily rank.
#define MASTER_COLUMNS_EventBattle(C)       \
  C(MasterEnum::EventBattle, id)            \
  C(int32_t, value)                         \
  C(MasterEnum::Event, event)               \
  C(int32_t, ratio)                         \
  C(int32_t, dailyRank)                     \
  C(std::string, chara)                     \
  C(MasterEnum::Rod, rod)                   \
  C(std::vector<MasterEnum::Enemy>, rounds) \
  C(int32_t, winExp)                        \
  C(int32_t, loseExp)                       \
  C(int32_t, releaseVer)

class EventBattle {
  MASTER_RECORD(EventBattle, MASTER_COLUMNS_EventBattle)
  MASTER_TABLE(EventBattle, MasterEnum::EventBattle, id)

 public:
  // A drawn position counts from startIndex in recoards (row 0 included).
  struct Group {
    MasterEnum::Event event = MasterEnum::Event::None;
    int32_t totalRate = 0;
    std::vector<int32_t> rateArray;
    int32_t startIndex = 0;
    int32_t dailyRank = -1;
  };

  static const std::vector<Group>& _groups();
  // The first group of the event and daily rank; none when no group matches.
  static const Group* Select(MasterEnum::Event event, int32_t dailyRank);
  static void Preprocess();
};
MASTER_TABLE_ALIAS(EventBattle)

}  // namespace MasterData
