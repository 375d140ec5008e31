/*
 * Plays episodes on a stage that draws nothing and writes down the calls it receives, so the order
 * of the story player's work can be compared as plain text. The stage ends its waits at once,
 * which leaves only the player's own steps to run through. The fixture installs it before a test
 * plays anything, and the tests then compare slices of the list with what they expect, along with
 * the save data an episode changes. A mark on a call tells whether input was held at that moment,
 * which is how the opening is told apart from the running script.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameUiFixture.h"
#include "engine/core/Waits.h"
#include "foundation/Utility.h"
#include "masterdata/Event.h"
#include "masterdata/Item.h"
#include "masterdata/Story.h"
#include "savedata/AlbumData.h"
#include "savedata/EventData.h"
#include "savedata/Inventory.h"
#include "savedata/SystemFlagData.h"
#include "story/EventContext.h"
#include "story/EventUtility.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"

namespace {

using Ep = MasterEnum::Episode;
using Layer = Utility::EventSystemSetEnableLayer;

// A set bit means that the layer allows input, so a cleared StorySystem bit is the lock. The bits
// of other layers are ignored, and a lock held by one of them does not count.
bool InputLocked() {
  return (static_cast<int32_t>(*Utility::eventSystemEnableFlags) & static_cast<int32_t>(Layer::StorySystem)) == 0;
}

// Writes down every call, with "!" while the story player holds the input, and ends every wait at once.
class RecordingStage : public IStoryStage {
 public:
  std::vector<std::string> calls;
  // Answers both scene queries; a test moves it to World to make a reservation playable.
  SceneName scene = SceneName::Garden;
  bool changing = false;

  // The lock is read when the call arrives, not when the list is compared, so the mark keeps the
  // state of that moment.
  void Note(std::string call) { calls.push_back(std::move(call) + (InputLocked() ? "!" : "")); }
  // Compares the whole text, mark included: a call made while input was held is not found by its
  // plain name.
  bool Has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
  // The calls after the first one that starts with `from`, up to (not including) the first one that starts with `to`.
  std::vector<std::string> Between(const std::string& from, const std::string& to) const {
    // Searching backwards from position 0 can match only at the start of the text, which makes
    // this a test for a prefix.
    auto begin = std::find_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(from, 0) == 0; });
    // A missing start gives an empty list, while a missing end gives everything up to the last
    // call.
    if (begin == calls.end()) return {};
    auto end = std::find_if(begin + 1, calls.end(), [&](const std::string& c) { return c.rfind(to, 0) == 0; });
    return {begin + 1, end};
  }

  // Only the red part of the colour is kept. Numbers are cut from six decimals: 0.3 seconds is
  // "0.300000" and becomes "0.30", and a duration of -1 becomes "-1.0".
  eng::Routine CoColorOUT(eng::Color color, float duration) override {
    Note("out " + std::to_string(color.r).substr(0, 3) + " " + std::to_string(duration).substr(0, 4));
    co_return;
  }
  eng::Routine CoFadeIN(float duration) override {
    Note("in " + std::to_string(duration).substr(0, 4));
    co_return;
  }
  void FadeIN(float /*duration*/) override { Note("fadeIn"); }
  void OpenHeaderFooter() override { Note("openHF"); }
  void CloseHeaderFooter() override { Note("closeHF"); }
  bool HasScene() const override { return scene != SceneName::None; }
  SceneName sceneName() const override { return scene; }
  eng::Routine CoCloseCurrentLayer() override {
    Note("closeLayer");
    co_return;
  }
  void RemoveHappenEventChara(MasterEnum::Event keep) override {
    Note("removeEventChara " + std::to_string(static_cast<int>(keep)));
  }
  void SetupChara(int32_t position, MasterEnum::Person person, bool breeder, SpriteAnim::AnimationName /*anim*/,
                  bool shadow) override {
    Note("chara " + std::to_string(position) + " " + std::to_string(static_cast<int>(person)) + (breeder ? " B" : "") +
         (shadow ? "" : " noshadow"));
  }
  void RemoveChara(int32_t position) override { Note("unchara " + std::to_string(position)); }
  void HideAllCharaExclamation() override { Note("hideMarks"); }
  void UnhideAllCharaExclamation() override { Note("showMarks"); }
  void RestartScene() override { Note("restart"); }
  bool nowChangingScene() const override { return changing; }
  void ChangeScene(SceneName next) override { Note(std::string("change ") + SceneNameText(next)); }
  void AppearTurnIndicator(int32_t turns) override { Note("turns " + std::to_string(turns)); }
  void OpenBlackBand() override { Note("openBand"); }
  // Cut to three characters, so -1 reads "-1." here and not "-1.0" as in the fades.
  void CloseBlackBand(float duration) override { Note("closeBand " + std::to_string(duration).substr(0, 3)); }
  eng::Routine CoShowEventTitle(const MasterData::Event& row) override {
    Note("title " + std::to_string(static_cast<int>(row.id())));
    co_return;
  }
  void ShowMessage(const std::string& text, MasterEnum::Person speaker) override {
    Note("msg " + std::to_string(static_cast<int>(speaker)) + " " + text);
  }
  void HideMessage() override { Note("hideMsg"); }
  void OpenPicture(int32_t id) override { Note("pict " + std::to_string(id)); }
  void ClosePicture() override { Note("closePict"); }
  // Does not end with the note like the other overrides: the base still handles the tutorial and
  // its callback.
  bool ShowTutorialIfNeverShow(MasterEnum::Tutorial id, std::function<void()> onEnd) override {
    Note("tutorial " + std::to_string(static_cast<int>(id)));
    return IStoryStage::ShowTutorialIfNeverShow(id, std::move(onEnd));
  }
  eng::Routine CoOpenYes(std::string message) override {
    Note("dialog " + message);
    co_return;
  }
  eng::Routine CoOpenItemGet(const MasterData::Item& item, int32_t count) override {
    Note("item " + std::to_string(static_cast<int>(item.id())) + " x" + std::to_string(count));
    co_return;
  }
  void PlayEffect(MasterEnum::Effect id) override { Note("effect " + std::to_string(static_cast<int>(id))); }
  void StopEffect(MasterEnum::Effect id) override { Note("stopEffect " + std::to_string(static_cast<int>(id))); }
  void PlaySE(MasterEnum::SoundEffect id) override { Note("se " + std::to_string(static_cast<int>(id))); }
  void StopSE(MasterEnum::SoundEffect id) override { Note("stopSe " + std::to_string(static_cast<int>(id))); }
};

// A context whose event callback asks for a scene change; it outlives the episode, as a battle's does.
class SceneChangeContext : public EventContext {
 public:
  // Without this the failed start in the ending test would end the context before the episode is
  // played.
  SceneChangeContext() { _allowedTermination = false; }
  void Terminate() override {}
  eng::Routine StoryCmd_EventCallback(const MasterData::Story& /*row*/,
                                      StorySystem::EventCallbackContext& callback) override {
    // The callback object belongs to the caller and is filled in before the coroutine returns, so
    // the player can find the wanted scene there afterwards.
    callback.changeSceneName = SceneName::World;
    co_return;
  }
};

class StorySystemTest : public GameUiTest {
 protected:
  void SetUp() override {
    GameUiTest::SetUp();
    // The slot holds the address of a member, so the recorder lasts as long as the fixture.
    IStoryStage::slot().Install(&stage);
    story = StorySystem::instance();
    ASSERT_NE(story, nullptr);
  }

  // Goes through PlayEpisode, not TryPlayEpisode, so an episode already flagged as played can
  // still be run. The limit turns an episode that never ends into a failure.
  void PlayToEnd(Ep episode, StorySystem::EpisodePlayParam param = {}) {
    story->PlayEpisode(episode, param);
    ASSERT_TRUE(StepUntil([this] { return !story->isPlayingEpisode(); }, 2000));
  }

  RecordingStage stage;
  StorySystem* story = nullptr;
};

TEST_F(StorySystemTest, TheOpeningHoldsInputUntilTheBandsAreOpenAndPlacesTheLeadingCharacters) {
  PlayToEnd(static_cast<Ep>(690));
  // The first nine calls are the opening. In them "chara 0 1 B!" is position 0, person 1, as the
  // breeder, with input held.
  const std::vector<std::string> opening(stage.calls.begin(), stage.calls.begin() + 9);
  EXPECT_EQ(opening,
            (std::vector<std::string>{"out 0.0 -1.0!", "closeHF!", "closeLayer!", "removeEventChara 0!", "chara 0 1 B!",
                                      "chara 2 4 noshadow!", "hideMarks!", "fadeIn!", "openBand!"}));
  // The commands run with input on; the first is the first row after the leading characters.
  EXPECT_EQ(stage.calls[9], "msg 4 This is a sample of a script.");
  EXPECT_FALSE(InputLocked());
}

TEST_F(StorySystemTest, EveryCommandOfTheSampleScriptRunsOnce) {
  // Both amounts are read before the episode, since the script adds to whatever the sample save
  // holds: 100 gold and two of item 1.
  const int64_t money = game->GetMoney();
  const int32_t items = game->inventory->GetItemNum(static_cast<MasterEnum::Item>(1));
  PlayToEnd(static_cast<Ep>(690));
  // The slice leaves out both ends, the opening message and the first removal of a character, so
  // the two slices together cover the script from its first message to the closing of the bands.
  EXPECT_EQ(stage.Between("msg 4 This is", "unchara"),
            (std::vector<std::string>{"msg 1 Two messages in a row.", "hideMsg", "pict 2", "closePict", "tutorial 26",
                                      "dialog You received 100 gold.", "item 1 x2",
                                      "msg 4 A message made as the script runs."}));
  // The last two entries, "unchara 0" and "showMarks", are already the player's own tidying up
  // after the commands.
  EXPECT_EQ(
      stage.Between("unchara 2", "closeBand"),
      (std::vector<std::string>{"se 101", "dialog A story dialog.", "out 1.0 0.30", "in 0.30", "effect 33", "se 94",
                                "stopEffect 33", "stopSe 94", "out 0.0 1.00", "unchara 0", "showMarks"}));
  EXPECT_FALSE(stage.Has("msg 4 The jump skips this line."));
  EXPECT_FALSE(stage.Has("msg 4 Never shown: the script has ended."));
  EXPECT_EQ(game->GetMoney(), money + 100);
  EXPECT_EQ(game->inventory->GetItemNum(static_cast<MasterEnum::Item>(1)), items + 2);
  // The stage passed the tutorial on to the base, and its flag has to be set by the end of the
  // episode.
  EXPECT_TRUE(SystemFlagData::GetTutorialFlag(26));
  EXPECT_TRUE(game->albumData->IsOpen(MasterEnum::Person::Person_004));
  // The breeder's slot is removed at the end; the unset one is not removed twice.
  EXPECT_EQ(std::count(stage.calls.begin(), stage.calls.end(), "unchara 2"), 1);
  EXPECT_EQ(std::count(stage.calls.begin(), stage.calls.end(), "unchara 0"), 1);
  // The episode is played directly and belongs to no event, hence event 0 in the log.
  EXPECT_EQ(log().Count("EventOpenData not exists. Epi:690, Event:0"), 1);
}

TEST_F(StorySystemTest, TheEndingSavesOrShowsTheBannerAndReopensOrChangesTheScene) {
  struct Case {
    const char* name;
    bool withTurn;
    bool sceneChange;
    bool changing;
    // The calls expected from the closing of the bands to the end of the list.
    std::vector<std::string> tail;
  };
  const Case cases[] = {
      {"reopen", false, false, false, {"closeBand 0.0", "restart", "openHF", "fadeIn"}},
      {"banner", true, false, false, {"closeBand 0.0", "turns 3", "restart", "openHF", "fadeIn"}},
      {"reopen into a scene change", false, false, true, {"closeBand 0.0", "restart"}},
      {"scene change", true, true, false, {"closeBand 0.0", "turns 3", "change World"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One recorder serves the four cases, so the calls of the case before have to go first.
    stage.calls.clear();
    stage.changing = c.changing;
    const Ep rodSmith = Ep::Episode_MasterCalibur1;  // its first row is an event callback
    // Only the last case needs a context. It refuses termination and so stays current, which is
    // how the event callback in the episode's first row can reach it.
    if (c.sceneChange) {
      EventContext::Register(MasterEnum::EventKind::EventKind_OneShot_RodSmith,
                             [] { return std::make_shared<SceneChangeContext>(); });
      SystemFlagData::SetEpisodeFlag(static_cast<int32_t>(rodSmith), true);  // the context stays, the try fails
      EventUtility::BeginEventStory(0, static_cast<MasterEnum::Event>(16), rodSmith, nullptr);
      ASSERT_TRUE(EventUtility::currentContext());
    }
    StorySystem::EpisodePlayParam param;
    param.withElapseTurn = c.withTurn;
    // Set in every case, but shown only where withElapseTurn is true: the first and third cases
    // expect no "turns 3".
    param.elapseTurnNum = 3;
    PlayToEnd(c.sceneChange ? rodSmith : Ep::Episode_Prologue, param);
    // If the bands were never closed this is the end of the list, and the comparison fails on an
    // empty tail.
    const auto band = std::find(stage.calls.begin(), stage.calls.end(), "closeBand 0.0");
    EXPECT_EQ(std::vector<std::string>(band, stage.calls.end()), c.tail);
    EXPECT_EQ(story->playingEpisode(), Ep::None);
  }
}

TEST_F(StorySystemTest, CanPlayEpisodeNeedsTheStorysPreviousEpisode) {
  EXPECT_FALSE(StorySystem::CanPlayEpisode(Ep::None));
  EXPECT_TRUE(StorySystem::CanPlayEpisode(Ep::Episode_Contract1));  // after the prologue
  EXPECT_FALSE(StorySystem::CanPlayEpisode(Ep::Episode_Contract2));
  // The refusal of Contract2 is the only one so far that logs this; asking about no episode does
  // not.
  EXPECT_EQ(log().Count("CanPlayEpisode: Prev episode(2) has not played"), 1);
  // Episode 2 is Contract1, so one flag changes both answers: Contract2 becomes playable and
  // Contract1 no longer is.
  SystemFlagData::SetEpisodeFlag(2, true);
  EXPECT_TRUE(StorySystem::CanPlayEpisode(Ep::Episode_Contract2));
  EXPECT_FALSE(StorySystem::CanPlayEpisode(Ep::Episode_Contract1));  // played
  // A one-shot event's second episode plays without its first.
  EXPECT_TRUE(StorySystem::CanPlayEpisode(Ep::Episode_Magos2));
  EXPECT_FALSE(story->TryPlayEpisode(Ep::Episode_Contract1));
  EXPECT_FALSE(story->isPlayingEpisode());
}

TEST_F(StorySystemTest, TheReservationPlaysOnlyInItsScene) {
  // Reserved for World with two turns to pass, while the stage still says Garden. The refusal must
  // leave the reservation as it was, or the later try would have nothing to play.
  story->playableEpisode().Set(Ep::Episode_Prologue, SceneName::World, true, 2);
  EXPECT_FALSE(story->TryPlayableEpisode());
  EXPECT_EQ(story->playableEpisode().episode(), Ep::Episode_Prologue);
  stage.scene = SceneName::World;
  EXPECT_TRUE(story->TryPlayableEpisode());
  // The reservation is cleared as soon as the episode starts, not when it ends, yet its two turns
  // still reach the banner.
  EXPECT_EQ(story->playableEpisode().episode(), Ep::None);
  EXPECT_FALSE(story->playableEpisode().elapseTurn());
  ASSERT_TRUE(StepUntil([this] { return !story->isPlayingEpisode(); }, 2000));
  EXPECT_TRUE(stage.Has("turns 2"));
  // The scene still fits, but the reservation was used up by the first play.
  EXPECT_FALSE(story->TryPlayableEpisode());
}

TEST_F(StorySystemTest, ProgressTutorialMovesOnlyOnItsFourSteps) {
  using P = StoryProgress;
  struct Case {
    P before;
    Ep played;
    P after;
  };
  // The first four rows pair a step with the episode that moves it on. The last two have a fitting
  // episode at the wrong step and a wrong episode at Initial, and progress must stay put in both.
  const Case cases[] = {
      {P::Initial, Ep::Episode_Contract2, P::GotoAdvScene},      {P::PlayAdv, Ep::Episode_Adventure2, P::GotoAreana},
      {P::GotoAreana, Ep::Episode_Areana1, P::SelectEnemy},      {P::PlayBattle, Ep::Episode_Areana2, P::DoneTutorial},
      {P::GotoAdvScene, Ep::Episode_Contract2, P::GotoAdvScene}, {P::Initial, Ep::Episode_Areana2, P::Initial}};
  for (const Case& c : cases) {
    game->storyProgress = c.before;
    StorySystem::ProgressTutorial(c.played);
    EXPECT_EQ(game->storyProgress, c.after) << static_cast<int>(c.played);
  }
}

TEST_F(StorySystemTest, AnInstantPlayHoldsInputOnlyWhileItOpens) {
  story->InstantPlay(MasterEnum::Person::Person_004, "Hello there.");
  EXPECT_TRUE(story->isPlayingEpisode());
  ASSERT_TRUE(StepUntil([this] { return !story->isPlayingEpisode(); }, 600));
  // The whole list is compared, so it also shows what an instant play leaves out: no fade, no
  // characters placed or removed and no marks hidden. The lock is gone from the message onwards.
  EXPECT_EQ(stage.calls, (std::vector<std::string>{"closeHF!", "closeLayer!", "openBand!", "msg 4 Hello there.",
                                                   "hideMsg", "closeBand -1.", "restart", "openHF"}));
  // An instant play has no episode of its own to leave behind.
  EXPECT_EQ(story->playingEpisode(), Ep::None);
}

}  // namespace
