/*
 * Checks how EventUtility decides which events open at a timing, announces them one by one, and
 * ties an event context to the episode it plays. The plain check only returns candidate rows,
 * while the coroutine run on the host opens an event, shows its dialog and waits for the tap
 * before the next. The story tests begin an episode for event 2, whose context comes from the
 * factory registered in the fixture. They then read the current context and a static count of
 * terminations, which has to be zeroed before a test starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameUiFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Text.h"
#include "foundation/Layout.h"
#include "masterdata/Event.h"
#include "savedata/GameData.h"
#include "savedata/MedalData.h"
#include "savedata/SystemFlagData.h"
#include "story/EventContext.h"
#include "story/EventUtility.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"
#include "ui/DialogWindow.h"

namespace {

using Ev = MasterEnum::Event;
using Timming = EventUtility::OpenTimming;

Ev E(int v) {
  return static_cast<Ev>(v);
}
MasterEnum::Episode P(int v) {
  return static_cast<MasterEnum::Episode>(v);
}

// The check is a coroutine and needs a behaviour to run on. `done` turns true only once the
// awaited check has returned, so it also proves that the last dialog was closed.
class Host : public eng::Behaviour {
 public:
  bool done = false;
  eng::Routine CoCheck(Timming timming) {
    co_await EventUtility::CoCheckEventOpen(timming, Ev::None);
    done = true;
  }
};

class FakeContext : public EventContext {
 public:
  // Static because the factory creates the contexts: the count can be read without a pointer to
  // one, and after it is gone.
  static inline int terminated = 0;
  // While this is false, finishing the event story leaves the context current and does not call
  // Terminate.
  void AllowTermination(bool allowed) { _allowedTermination = allowed; }
  void Terminate() override { ++terminated; }
};

// The common game UI, with a sub-story context that counts its ends.
class EventUtilityTest : public GameUiTest {
 protected:
  void SetUp() override {
    GameUiTest::SetUp();
    // The count outlives a test, so one left from an earlier test would spoil the comparisons with
    // 1 and 0.
    FakeContext::terminated = 0;
    EventContext::Register(MasterEnum::EventKind::EventKind_SubStory, [] { return std::make_shared<FakeContext>(); });
  }

  static std::vector<int> Ids(const std::vector<const MasterData::Event*>& rows) {
    std::vector<int> out;
    for (const auto* row : rows) out.push_back(static_cast<int>(row->id()));
    return out;
  }

  // An empty string stands for a closed window, so text left in it cannot pass for a shown
  // message. The window object itself must exist even then, because it is looked up before the
  // check for being open.
  std::string DialogMessage() {
    auto* text =
        Layout::RequireRecursive<eng::Text>(Find("DialogWindow/DialogCanvas/Root")->transform(), "MessageText");
    return DialogWindow::isOpen() && text ? text->text() : "";
  }
};

TEST_F(EventUtilityTest, OpenChecksAtEachTiming) {
  EXPECT_TRUE(EventUtility::CheckEventOpen(Timming::EpisodeDone, Ev::None).empty());
  SystemFlagData::SetEpisodeFlag(7, true);
  SystemFlagData::SetEpisodeFlag(1, true);  // the anniversary needs a later release
  EXPECT_EQ(Ids(EventUtility::CheckEventOpen(Timming::EpisodeDone, Ev::None)), (std::vector<int>{2, 10, 11, 13}));
  // The check above opened nothing; only this call does, and an event that is already open drops
  // out of the candidates.
  game->eventData->Open(E(2));
  EXPECT_EQ(Ids(EventUtility::CheckEventOpen(Timming::EpisodeDone, Ev::None)), (std::vector<int>{10, 11, 13}));

  EXPECT_TRUE(EventUtility::CheckEventOpen(Timming::EventDone, Ev::None).empty());
  // An open event counts as done once it has no next episode. Before this line the same check
  // returned nothing, and now event 2 leads to event 6.
  game->eventData->GetOpenData(E(2))->nextEpisode = MasterEnum::Episode::None;
  EXPECT_EQ(Ids(EventUtility::CheckEventOpen(Timming::EventDone, Ev::None)), (std::vector<int>{6}));

  // Two medals are one short of what event 33 asks for; the third one below brings it in.
  for (int medal = 1; medal <= 2; ++medal) game->medalData->TrySetStatus(static_cast<MasterEnum::Medal>(medal));
  EXPECT_TRUE(EventUtility::CheckEventOpen(Timming::MedalGet, Ev::None).empty());
  game->medalData->TrySetStatus(static_cast<MasterEnum::Medal>(3));
  EXPECT_EQ(Ids(EventUtility::CheckEventOpen(Timming::MedalGet, Ev::None)), (std::vector<int>{33}));

  // Here the second argument decides: no event and event 24 give nothing, while event 14 gives 25.
  EXPECT_TRUE(EventUtility::CheckEventOpen(Timming::MemorialBattle, Ev::None).empty());
  EXPECT_TRUE(EventUtility::CheckEventOpen(Timming::MemorialBattle, E(24)).empty());
  EXPECT_EQ(Ids(EventUtility::CheckEventOpen(Timming::MemorialBattle, E(14))), (std::vector<int>{25}));
  EXPECT_TRUE(EventUtility::CheckEventOpen(static_cast<Timming>(9), Ev::None).empty());
}

TEST_F(EventUtilityTest, OpenDialogsComeOneAfterTheOtherInCandidateOrder) {
  SystemFlagData::SetEpisodeFlag(7, true);
  auto* host = eng::GameObject::Create("Host")->AddComponent<Host>();
  // The coroutine runs up to its first wait inside this call, so event 2 is open and its dialog up
  // before any step.
  host->StartCoroutine(host->CoCheck(Timming::EpisodeDone));
  const std::vector<int> order{2, 10, 11, 13};
  for (size_t i = 0; i < order.size(); ++i) {
    const int id = order[i];
    SCOPED_TRACE(id);
    EXPECT_TRUE(game->eventData->GetOpenData(E(id)));
    const std::string name = MasterData::Event::Select(E(id))->name();
    EXPECT_EQ(DialogMessage(), "A new event has begun: " + name);
    // An event is opened only when its own dialog's turn comes: while the dialog of 2 is up, 10
    // must still be closed.
    if (i + 1 < order.size()) {
      EXPECT_FALSE(game->eventData->GetOpenData(E(order[i + 1])));
    }
    StepSeconds(0.6);
    ASSERT_TRUE(eng::test::TapOn("DialogWindow/DialogCanvas/Root/Buttons/YesButtonMid"));
    // One step after the tap lets the coroutine go on to the next event, or set `done` after 13.
    Step();
  }
  EXPECT_TRUE(host->done);
  EXPECT_EQ(AudioManager::instance()->sePlayCount(MasterEnum::SoundEffect::JingleEventOpen), 4);
}

TEST_F(EventUtilityTest, TheEpisodesEndEndsItsContext) {
  // The slot is given the address of this local, so the episode has to end before the test
  // returns.
  IStoryStage blank;  // nothing on screen: the episode runs straight through
  IStoryStage::slot().Install(&blank);
  EventUtility::BeginEventStory(1, E(2), P(100), EventData::HappenEvent::Create(E(2)));
  EXPECT_TRUE(EventUtility::currentContext());
  ASSERT_TRUE(StepUntil([] { return !StorySystem::instance()->isPlayingEpisode(); }, 600));
  // Nobody calls FinishEventStory here: the end of the episode terminates the context by itself,
  // exactly once.
  EXPECT_EQ(FakeContext::terminated, 1);
  EXPECT_EQ(EventUtility::currentContext(), nullptr);
}

TEST_F(EventUtilityTest, TheContextLivesFromTheStartToTheEndOfItsEpisode) {
  auto happen = EventData::HappenEvent::Create(E(2));
  EventUtility::BeginEventStory(1, E(2), P(100), happen);
  // The cast succeeds only if the registered factory made the context. The pointer kept here also
  // lets the test change the flag later.
  auto context = std::dynamic_pointer_cast<FakeContext>(EventUtility::currentContext());
  ASSERT_TRUE(context);
  EXPECT_EQ(context->charaPosition(), 1);
  EXPECT_EQ(context->happenEvent(), happen);
  EXPECT_EQ(StorySystem::instance()->playingEpisode(), P(100));

  // Waiting for its battle: the episode's end leaves it current, and a main-story episode begun
  // meanwhile (here one that cannot play) neither replaces it nor takes it over.
  context->AllowTermination(false);
  EventUtility::FinishEventStory();
  // Marking episode 1 as played is what keeps it from starting below.
  SystemFlagData::SetEpisodeFlag(1, true);
  EventUtility::BeginEventStory(0, Ev::Event_MainStory, P(1), nullptr);
  EXPECT_EQ(EventUtility::currentContext(), context);
  EXPECT_EQ(context->episode(), P(100));
  EXPECT_EQ(FakeContext::terminated, 0);

  context->AllowTermination(true);
  EventUtility::FinishEventStory();
  EXPECT_EQ(FakeContext::terminated, 1);
  EXPECT_EQ(EventUtility::currentContext(), nullptr);
}

TEST_F(EventUtilityTest, AnEpisodeThatCannotStartEndsItsContext) {
  // The played flag makes the start fail, and BeginEventStory then ends the new context before it
  // returns, without a step.
  SystemFlagData::SetEpisodeFlag(100, true);  // played before
  EventUtility::BeginEventStory(1, E(2), P(100), EventData::HappenEvent::Create(E(2)));
  EXPECT_EQ(log().Count("Happen event failed to play: 100"), 1);
  EXPECT_EQ(FakeContext::terminated, 1);
  EXPECT_EQ(EventUtility::currentContext(), nullptr);

  EventUtility::BeginEventStory(1, E(99), P(101), nullptr);  // not in the table
  EXPECT_FALSE(StorySystem::instance()->isPlayingEpisode());
}

}  // namespace
