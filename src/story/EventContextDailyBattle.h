#pragma once
// A battle that can be fought every day: free while none was won today, then for a fee up to the
// daily limit; a win pays daily points by the dragon's rank and draws a new opponent. The happening
// is never used up.
#include <cstdint>
#include <memory>

#include "savedata/EventData.h"
#include "story/EventContext.h"

class EventContextDailyBattle : public EventContext {
 public:
  enum class Sequence : int32_t {
    Initial = 0,
    CheckMoneyEnough = 1,
    AskToBattle = 2,
    AskToBattleWithFee = 3,
    SelectDragon = 4,
    AfterBattle = 5,
    GiveReward = 6,
    End = 7,
  };
  enum class BattleCountType : int32_t { Initial = 0, TwoOrMore = 1, DayLimit = 2 };

  std::string OnStoryCmd_MsgMakeRuntime(const MasterData::Story& row) override;
  eng::Routine StoryCmd_EventCallback(const MasterData::Story& row,
                                      StorySystem::EventCallbackContext& callback) override;
  eng::Routine CoOnStoryCmdAllFinished() override;
  const char* TypeName() const override { return "EventContextDailyBattle"; }

  Sequence sequence() const { return _sequence; }
  BattleCountType battleCountType() const { return _battleCountType; }

 private:
  Sequence _sequence = Sequence::Initial;
  std::shared_ptr<EventData::DailyBattleEvent> _dailyBattleEvent;
  int32_t _nowBattleCount = 0;
  BattleCountType _battleCountType = BattleCountType::Initial;
  int32_t _selectedDragonRank = 0;
  bool _wonBattle = false;
};
