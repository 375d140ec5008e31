#pragma once
// The glue between events and the story player: which closed events open at the four moments of the
// game, their open dialogs, and the context of a happening event's episode from its start to its end.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ProcessStatic.h"
#include "engine/core/Routine.h"
#include "foundation/MasterEnum/Episode.h"
#include "foundation/MasterEnum/Event.h"
#include "savedata/EventData.h"

namespace MasterData {
class Event;
class Story;
}  // namespace MasterData
class EventContext;

class EventUtility {
 public:
  enum class OpenTimming : int32_t { EpisodeDone = 0, EventDone = 1, MedalGet = 2, MemorialBattle = 3 };

  // In candidate-list order, the events of the timing that open now.
  static std::vector<const MasterData::Event*> CheckEventOpen(OpenTimming timming, MasterEnum::Event wonMemoryBattle);
  static bool CheckEventOpen(const MasterData::Event& mstEvent, MasterEnum::Event wonMemoryBattle);
  // Opens each of them with its dialog, one after the other.
  static eng::Routine CoCheckEventOpen(OpenTimming timming, MasterEnum::Event wonMemoryBattle);
  static eng::Routine CoCheckEventOpenAll();
  static eng::Routine CoEventOpen(const MasterData::Event* mstEvent);

  // A touched event character: its kind's context becomes current and the episode plays.
  static void BeginEventStory(int32_t charaIndex, MasterEnum::Event eventID, MasterEnum::Episode episode,
                              std::shared_ptr<EventData::HappenEvent> happenEvent);
  // The end of an episode: the current context ends unless it waits for its battle.
  static void FinishEventStory();

  static std::shared_ptr<EventContext> currentContext() { return *_currentContext; }
  static int32_t afterBattleEpisodeNumber() { return *_afterBattleEpisodeNumber; }
  static void SetAfterBattleEpisodeNumber(const MasterData::Story& row);

 private:
  static inline eng::ProcessStatic<std::shared_ptr<EventContext>> _currentContext;
  static inline eng::ProcessStatic<int32_t> _afterBattleEpisodeNumber{0};
};
