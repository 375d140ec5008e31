#pragma once
// The game logic that goes with a happening event's episode while it plays (and, for a battle, across
// the battle). Each event kind with logic of its own has its context; a maker registered for a kind
// replaces it, and a kind without either plays its episode without a context.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "foundation/MasterEnum/Episode.h"
#include "foundation/MasterEnum/EventKind.h"
#include "savedata/EventData.h"
#include "story/StorySystem.h"

namespace MasterData {
class Event;
class Story;
}  // namespace MasterData

class EventContext {
 public:
  using Maker = std::function<std::shared_ptr<EventContext>()>;

  virtual ~EventContext() = default;

  // Cleared while the context waits for its battle, so the episode that asked for it ends without it.
  bool allowedTermination = true;
  int32_t charaIndex = -1;
  const MasterData::Event* mstEvent = nullptr;
  MasterEnum::Episode episode = MasterEnum::Episode::None;
  std::shared_ptr<EventData::HappenEvent> happenEvent;

  virtual void Initialize(int32_t charaIndex, const MasterData::Event* mstEvent, MasterEnum::Episode episode,
                          std::shared_ptr<EventData::HappenEvent> happenEvent);
  // The event commands of its episode: an event-callback row (may ask for a jump or a scene change),
  // a message made at run time (the row's own message unless the kind makes one), and the end of the
  // script.
  virtual eng::Routine StoryCmd_EventCallback(const MasterData::Story& row,
                                              StorySystem::EventCallbackContext& callback);
  virtual std::string OnStoryCmd_MsgMakeRuntime(const MasterData::Story& row);
  virtual eng::Routine CoOnStoryCmdAllFinished();
  // Ends the context once its episode is over: its character leaves the scene.
  virtual void Terminate();
  virtual std::string ToString() const;
  virtual const char* TypeName() const { return "EventContext"; }

  // Every lottery of the happening starts from its seed, so replaying it draws the same.
  void SetRandomSeed() const;

  static void Register(MasterEnum::EventKind kind, Maker maker);
  // A new context for the kind; none when the kind has none.
  static std::shared_ptr<EventContext> Create(MasterEnum::EventKind kind);
};
