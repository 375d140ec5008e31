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

  virtual void Initialize(int32_t charaPosition, const MasterData::Event* mstEvent, MasterEnum::Episode episode,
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

  // Cleared while the context waits for its battle, so the episode that asked for it ends without it.
  bool allowedTermination() const { return _allowedTermination; }
  int32_t charaPosition() const { return _charaPosition; }
  const MasterData::Event* mstEvent() const { return _mstEvent; }
  MasterEnum::Episode episode() const { return _episode; }
  const std::shared_ptr<EventData::HappenEvent>& happenEvent() const { return _happenEvent; }

  static void Register(MasterEnum::EventKind kind, Maker maker);
  // A new context for the kind; none when the kind has none.
  static std::shared_ptr<EventContext> Create(MasterEnum::EventKind kind);

 protected:
  // The touched character's slot (the event's position - 1).
  int32_t _charaPosition = -1;
  const MasterData::Event* _mstEvent = nullptr;
  MasterEnum::Episode _episode = MasterEnum::Episode::None;
  // This turn's happening: its seed seeds every lottery of the context, its consume mark uses it up.
  std::shared_ptr<EventData::HappenEvent> _happenEvent;
  bool _allowedTermination = true;
};
