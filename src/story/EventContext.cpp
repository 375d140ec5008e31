/*
 * Holds what a happening's contexts have in common: the event row, episode, character slot and
 * happening they run with, plus the table that turns an event kind into a concrete context. Create
 * hands back a context with no event or happening yet; Initialize supplies them, and Terminate
 * takes the character off the stage at the end. The command handlers here are plain defaults,
 * which a kind overrides where it has logic of its own.
 */
#include "story/EventContext.h"

#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/random/Random.h"
#include "engine/sys/Format.h"
#include "masterdata/Event.h"
#include "masterdata/Story.h"
#include "story/EventContextBattle.h"
#include "story/EventContextDailyBattle.h"
#include "story/EventContextGetItem.h"
#include "story/EventContextGrowDragon.h"
#include "story/EventContextRodSmith.h"
#include "story/EventContextSubStory.h"
#include "story/EventContextTreasureLot.h"
#include "story/IStoryStage.h"

namespace {

// The table lives inside the function, so it is built on first use and a Register call made while
// other statics are still being initialised finds it ready.
eng::ProcessStatic<std::map<MasterEnum::EventKind, EventContext::Maker>>& Makers() {
  static eng::ProcessStatic<std::map<MasterEnum::EventKind, EventContext::Maker>> makers;
  return makers;
}

}  // namespace

void EventContext::Initialize(int32_t index, const MasterData::Event* row, MasterEnum::Episode ep,
                              std::shared_ptr<EventData::HappenEvent> happen) {
  _charaPosition = index;
  _mstEvent = row;
  _episode = ep;
  _happenEvent = std::move(happen);
  // A null row is logged as Event::None and a null happening as "none", so neither has to be
  // present here.
  eng::Log::Info(eng::sys::Format("{0}.Initialize({1}, {2}, {3}, {4})", TypeName(), _charaPosition,
                                  static_cast<int32_t>(_mstEvent ? _mstEvent->id() : MasterEnum::Event::None),
                                  static_cast<int32_t>(_episode), _happenEvent ? _happenEvent->ToString() : "none"));
}

void EventContext::Terminate() {
  IStoryStage& screen = *IStoryStage::slot().current();
  // Without a scene there is no character to take away, so the removal is skipped.
  if (screen.HasScene()) screen.RemoveChara(_charaPosition);
}

void EventContext::SetRandomSeed() const {
  // Without a happening the seed is 0, so the draws that follow start from a fixed state instead
  // of carrying on from earlier random use.
  eng::Random::InitState(_happenEvent ? _happenEvent->randomSeed : 0);
}

eng::Routine EventContext::StoryCmd_EventCallback(const MasterData::Story& /*row*/,
                                                  StorySystem::EventCallbackContext& /*callback*/) {
  co_return;
}

std::string EventContext::OnStoryCmd_MsgMakeRuntime(const MasterData::Story& row) {
  return row.message().current;
}

eng::Routine EventContext::CoOnStoryCmdAllFinished() {
  co_return;
}

std::string EventContext::ToString() const {
  return eng::sys::Format("id:{0}, epi:{1}, rand:{2}, type:{3}",
                          static_cast<int32_t>(_mstEvent ? _mstEvent->id() : MasterEnum::Event::None),
                          static_cast<int32_t>(_episode), _happenEvent ? _happenEvent->randomSeed : 0, TypeName());
}

// Registering a kind a second time replaces its earlier maker.
void EventContext::Register(MasterEnum::EventKind kind, Maker maker) {
  (*Makers())[kind] = std::move(maker);
}

std::shared_ptr<EventContext> EventContext::Create(MasterEnum::EventKind kind) {
  const auto& makers = *Makers();
  // Registered makers are tried first; an entry that holds an empty function is passed over and
  // the built-in switch decides.
  if (auto it = makers.find(kind); it != makers.end() && it->second) return it->second();
  using K = MasterEnum::EventKind;
  switch (kind) {
    case K::EventKind_SubStory: return std::make_shared<EventContextSubStory>();
    case K::EventKind_OneShot_GetItem: return std::make_shared<EventContextGetItem>();
    case K::EventKind_OneShot_GrowDragon: return std::make_shared<EventContextGrowDragon>();
    case K::EventKind_OneShot_RodSmith: return std::make_shared<EventContextRodSmith>();
    case K::EventKind_OneShot_Battle: return std::make_shared<EventContextBattle>();
    case K::EventKind_Daily_Battle: return std::make_shared<EventContextDailyBattle>();
    case K::EventKind_TreasureLot: return std::make_shared<EventContextTreasureLot>();
    default: return nullptr;
  }
}
