/*
 * Decides which events open and carries one current context through an episode. An opening check
 * takes the candidate list of its timing, filters it by release and by each event's own
 * conditions, and then opens the hits one by one. BeginEventStory puts the context in place before
 * it starts the episode, and FinishEventStory terminates and clears it, also when the episode
 * cannot start. The context and the after-battle episode number are process-wide, so there is one
 * of each at a time.
 */
#include "story/EventUtility.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "foundation/MasterEnum/SoundEffect.h"
#include "masterdata/Event.h"
#include "masterdata/Story.h"
#include "savedata/GameData.h"
#include "savedata/MedalData.h"
#include "savedata/SystemFlagData.h"
#include "story/EventContext.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"

namespace {

int32_t Num(auto id) {
  return static_cast<int32_t>(id);
}

const std::vector<const MasterData::Event*>* Candidates(EventUtility::OpenTimming timming) {
  using T = EventUtility::OpenTimming;
  switch (timming) {
    case T::EpisodeDone: return &MasterData::Event::dependEpisodeRecords();
    case T::EventDone: return &MasterData::Event::dependEventRecords();
    case T::MedalGet: return &MasterData::Event::dependMedalRecords();
    case T::MemorialBattle: return &MasterData::Event::dependMemoryRecords();
  }
  // Reached only by a value outside the enum; the caller then opens nothing.
  return nullptr;
}

}  // namespace

std::vector<const MasterData::Event*> EventUtility::CheckEventOpen(OpenTimming timming,
                                                                   MasterEnum::Event wonMemoryBattle) {
  std::vector<const MasterData::Event*> opened;
  const auto* candidates = Candidates(timming);
  if (candidates == nullptr) return opened;
  for (const MasterData::Event* row : *candidates) {
    // The release is checked only here, so a direct call of the single-event check does not hold
    // back events of a later release.
    if (row != nullptr && row->releaseVer() <= AppConst::ReleaseVersion && CheckEventOpen(*row, wonMemoryBattle))
      opened.push_back(row);
  }
  return opened;
}

// Conditions are joined by and; one that is None, or zero for the medals, counts as met.
bool EventUtility::CheckEventOpen(const MasterData::Event& mstEvent, MasterEnum::Event wonMemoryBattle) {
  if (SystemFlagData::GetEventFlag(Num(mstEvent.id()))) return false;
  if (mstEvent.dependEpisode() != MasterEnum::Episode::None &&
      !SystemFlagData::GetEpisodeFlag(Num(mstEvent.dependEpisode())))
    return false;
  const auto game = GameData::current();
  if (mstEvent.dependEvent() != MasterEnum::Event::None) {
    // The event depended on must have been opened and have no next episode left. Without a save or
    // event data it counts as not done.
    const auto open = game && game->eventData ? game->eventData->GetOpenData(mstEvent.dependEvent()) : nullptr;
    if (!open || open->nextEpisode != MasterEnum::Episode::None) return false;
  }
  if (mstEvent.dependMedal() > 0) {
    // Missing medal data counts as zero medals, so an event that needs 5 stays closed then, just
    // as it does with 4.
    const int32_t held = game && game->medalData ? game->medalData->HaveCount() : 0;
    if (held < mstEvent.dependMedal()) return false;
  }
  return mstEvent.dependMemoryBattle() == MasterEnum::Event::None || mstEvent.dependMemoryBattle() == wonMemoryBattle;
}

// The list is complete before the first dialog, so what these openings change is not looked at
// again within this call.
eng::Routine EventUtility::CoCheckEventOpen(OpenTimming timming, MasterEnum::Event wonMemoryBattle) {
  const auto opened = CheckEventOpen(timming, wonMemoryBattle);
  for (const MasterData::Event* row : opened) co_await CoEventOpen(row);
}

// Each pass checks afresh after the dialogs of the one before. With None as the won battle, events
// that depend on a memory battle stay closed in all three passes.
eng::Routine EventUtility::CoCheckEventOpenAll() {
  co_await CoCheckEventOpen(OpenTimming::EpisodeDone, MasterEnum::Event::None);
  co_await CoCheckEventOpen(OpenTimming::EventDone, MasterEnum::Event::None);
  co_await CoCheckEventOpen(OpenTimming::MedalGet, MasterEnum::Event::None);
}

eng::Routine EventUtility::CoEventOpen(const MasterData::Event* mstEvent) {
  if (mstEvent == nullptr) co_return;
  // The event is opened in the save data before the dialog, so it is already open while the player
  // reads the message.
  if (const auto game = GameData::current(); game && game->eventData) game->eventData->Open(mstEvent->id());
  IStoryStage& screen = *IStoryStage::slot().current();
  screen.PlaySE(MasterEnum::SoundEffect::JingleEventOpen);
  co_await screen.CoOpenYes(eng::sys::Format(LTX::Event_OpenEvent(), mstEvent->name().ToString()));
}

void EventUtility::BeginEventStory(int32_t charaIndex, MasterEnum::Event eventID, MasterEnum::Episode episode,
                                   std::shared_ptr<EventData::HappenEvent> happenEvent) {
  const MasterData::Event* row = MasterData::Event::Select(eventID);
  if (row == nullptr) {
    eng::Log::Error("BeginEventStory: no event " + std::to_string(Num(eventID)));
    return;
  }
  // A context already current (one waiting for its battle) keeps its own event and happening.
  if (auto made = EventContext::Create(row->kind())) {
    made->Initialize(charaIndex, row, episode, std::move(happenEvent));
    *_currentContext = std::move(made);
    eng::Log::Info("BeginEventStory: " + (*_currentContext)->ToString());
  }
  StorySystem* story = StorySystem::instance();
  // No episode means no end of episode would come to clear the context, so it is finished here.
  if (story == nullptr || !story->TryPlayEpisode(episode)) {
    eng::Log::Error("Happen event failed to play: " + std::to_string(Num(episode)));
    FinishEventStory();
  }
}

void EventUtility::FinishEventStory() {
  // This copy keeps the context alive through Terminate, whatever happens to the shared pointer
  // meanwhile. A context that does not allow termination stays current for the episode after its
  // battle.
  const auto context = *_currentContext;
  if (!context || !context->allowedTermination()) return;
  eng::Log::Info("FinishEventStory: " + context->ToString());
  context->Terminate();
  _currentContext->reset();
}

void EventUtility::SetAfterBattleEpisodeNumber(const MasterData::Story& row) {
  *_afterBattleEpisodeNumber = row.numParam();
}
