// The happening events' logic played through their episodes on the sample story data, with the
// screens answered by script.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameUiFixture.h"
#include "arena/MatchMasterWrapper.h"
#include "arena/ResultStartParam.h"
#include "battle/BattleCtrl.h"
#include "engine/random/Random.h"
#include "foundation/AppConst.h"
#include "foundation/MasterEnum/SystemFlag.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Event.h"
#include "masterdata/EventBattle.h"
#include "masterdata/Rod.h"
#include "savedata/BreederData.h"
#include "savedata/DragonData.h"
#include "savedata/GameClock.h"
#include "savedata/MedalData.h"
#include "savedata/SystemFlagData.h"
#include "story/EventContextBattle.h"
#include "story/EventContextDailyBattle.h"
#include "story/EventContextGrowDragon.h"
#include "story/EventContextRodSmith.h"
#include "story/EventContextTreasureLot.h"
#include "story/EventUtility.h"
#include "story/IEventStage.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"

namespace {

using Ev = MasterEnum::Event;
using Ep = MasterEnum::Episode;
using Info = PvPMember::DragonInfo;

// Lets the tests name an episode by its plain number, such as 340 for the talk before a battle and
// 341 for the one after it.
Ep P(int v) {
  return static_cast<Ep>(v);
}

// Answers the contexts' questions and pickers from lists and keeps what they showed.
class ScriptedEventStage : public IEventStage {
 public:
  // Takes the answers from the front, one for each question. An unscripted question is answered
  // No, so a test that forgets an answer sees the context decline rather than hang.
  eng::Routine CoOpenYesNo(std::string message, bool& yes) override {
    questions.push_back(message);
    yes = !answers.empty() && answers.front();
    if (!answers.empty()) answers.pop_front();
    co_return;
  }
  eng::Routine CoOpenYes(std::string message) override {
    notices.push_back(message);
    co_return;
  }
  // A null dragon means the player cancelled. With an empty list each opening is a cancel, and
  // pickerOpened still counts it.
  eng::Routine CoChooseDragon(std::shared_ptr<Info>& chosen) override {
    ++pickerOpened;
    chosen = dragons.empty() ? nullptr : dragons.front();
    if (!dragons.empty()) dragons.pop_front();
    co_return;
  }
  // Unlike the answers, dropIndex is not used up: it stays in force until a test changes it. The
  // list is kept so that a test can check its size and the rods in it.
  eng::Routine CoChooseDropRod(std::vector<std::shared_ptr<Inventory::Rod>> list, int32_t& index) override {
    dropList = list;
    index = dropIndex;
    co_return;
  }
  // Gives nothing to the player. It takes one number from the shared generator instead, which
  // shows whether two plays reached the reward with the generator in the same state.
  eng::Routine CoGetEventRewardItem(const MasterData::Event& row, int32_t group) override {
    rewards.push_back({static_cast<int>(row.id()), group, eng::Random::Range(0, 1 << 30)});
    co_return;
  }
  eng::Routine CoOpenRodGet(const MasterData::Rod& rod) override {
    rodsShown.push_back(rod.id());
    co_return;
  }
  void PlaySE(MasterEnum::SoundEffect id) override { sounds.push_back(id); }
  eng::Routine CoStatusGrowUP(std::array<int32_t, 6> changes) override {
    statusChanges = changes;
    co_return;
  }
  eng::Routine CoTurnAddAnimation(int32_t turns) override {
    shownTurns = turns;
    co_return;
  }

  struct Reward {
    int event;
    int group;
    int32_t draw;  // the generator's next draw at the reward: the same seed gives the same reward
    bool operator==(const Reward&) const = default;
  };
  // Answers left over from one play are still there for the next, so tests assign the whole list
  // before a play that may ask something.
  std::deque<bool> answers;
  std::deque<std::shared_ptr<Info>> dragons;
  int32_t dropIndex = 0;
  int pickerOpened = 0;
  std::vector<std::string> questions, notices;
  std::vector<Reward> rewards;
  std::vector<MasterEnum::Rod> rodsShown;
  std::vector<std::shared_ptr<Inventory::Rod>> dropList;
  std::vector<MasterEnum::SoundEffect> sounds;
  std::array<int32_t, 6> statusChanges{};
  int32_t shownTurns = 0;
};

// Asks for a scene without one: the episode that asks for the battle ends there.
class SceneRecordingStage : public IStoryStage {
 public:
  void ChangeScene(SceneName scene) override { changedTo = scene; }
  // None means that no scene was asked for since the last reset; Play and PlayAfterBattle both
  // reset it before they start an episode.
  SceneName changedTo = SceneName::None;
};

// Plays an event's episode from start to end against the two scripted stages. A test makes a
// happening with Happen, scripts the answers, calls Play and, for a battle, PlayAfterBattle; then
// it checks the game record and what the stages kept. KeepSave and QuitAndRestart stand for a
// player who quits and starts the game again from the files of that moment.
class EventContextTest : public GameUiTest {
 protected:
  // The base runs first because the last line needs the game record it provides. The stages are
  // members of this fixture, and the slots get their addresses.
  void SetUp() override {
    GameUiTest::SetUp();
    IStoryStage::slot().Install(&story);
    IEventStage::slot().Install(&screen);
    game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
  }
  // The slots are emptied before the base tears down and before the stages are destroyed, so
  // nothing can reach them through a slot afterwards.
  void TearDown() override {
    IEventStage::slot().Install(nullptr);
    IStoryStage::slot().Install(nullptr);
    GameUiTest::TearDown();
  }
  // The event's happening of this turn, as the turn lottery makes it.
  std::shared_ptr<EventData::HappenEvent> Happen(Ev id, int32_t seed) {
    // The happening returned is the very object in the list, so a test sees the context change its
    // consume and randomSeed through it. Each call appends another one and replaces none.
    game->eventData->Open(id);
    auto happen = std::make_shared<EventData::HappenEvent>();
    happen->id = id;
    happen->randomSeed = seed;
    game->eventData->happenEventList.push_back(happen);
    return happen;
  }
  // Runs the episode to its end, by which time the current context may be gone. A test that wants
  // to look into the context calls BeginEventStory itself, takes currentContext and then calls
  // Finish.
  void Play(Ev id, Ep episode, const std::shared_ptr<EventData::HappenEvent>& happen) {
    story.changedTo = SceneName::None;
    EventUtility::BeginEventStory(0, id, episode, happen);
    Finish();
  }
  // The result scene's part after an event battle: the outcome and the reserved episode.
  void PlayAfterBattle(bool won) {
    // The outcome has to be set before the episode starts, as the waiting context reads it while
    // that episode plays. The episode number was reserved by the episode that asked for the
    // battle, so Play must have come first.
    Result::ResultCtrlStartParam::isLastResultWon() = won;
    story.changedTo = SceneName::None;
    StorySystem::instance()->PlayEpisode(static_cast<Ep>(EventUtility::afterBattleEpisodeNumber()), {});
    Finish();
  }
  void Finish() {
    // Gives up at the limit of 2000 instead of looping for good when an episode waits for
    // something that never comes. A fatal failure here leaves just this helper; its caller goes
    // on.
    ASSERT_TRUE(StepUntil([] { return !StorySystem::instance()->isPlayingEpisode(); }, 2000));
  }
  // The game record's files as they are now on disk.
  void KeepSave() {
    // Each call replaces the former copy, so QuitAndRestart goes back to the latest one.
    kept.clear();
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
      const std::string name = entry.path().filename().string();
      // rfind with start 0 can match at the very beginning only, so this keeps names that start
      // with the prefix and skips the others.
      if (name.rfind("Daza.sd", 0) != 0) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      kept[name] = bytes.str();
    }
  }
  // Quits with the kept files on disk and starts again: the events on screen are gone.
  void QuitAndRestart() {
    // The present save files go first, so that one written after KeepSave, and thus missing from
    // the copy, does not survive the restart.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
      if (entry.path().filename().string().rfind("Daza.sd", 0) == 0) std::filesystem::remove(entry.path());
    }
    for (const auto& [name, bytes] : kept) std::ofstream(dataDir / name, std::ios::binary) << bytes;
    // The generator gets a state that has nothing to do with any happening. If a second visit
    // still gives the same result, it has to come from the seed in the save and not from the draws
    // made before.
    eng::Random::InitState(12345);
    // The start parameter lives outside the game record, so loading does not clear it and the
    // former opponent would still be found there.
    Battle::BattleCtrl::startParam().Clear();
    ASSERT_EQ(GameDataManager::instance()->LoadGameDataStep(), std::nullopt);
    // Loading makes another record current. Happenings and dragons taken before belong to the old
    // one, so tests that go on after a restart fetch them again through game.
    game = GameData::current();
  }
  std::shared_ptr<Info> Current() { return Info::CreateByCurrentDragon(); }
  // Null until an episode has set up a battle, and again once the start parameter is cleared.
  const MasterData::EventBattle* Opponent() {
    const auto& wrapper = Battle::BattleCtrl::startParam()._mstWrapper;
    return wrapper ? wrapper->mstEventBattle() : nullptr;
  }

  SceneRecordingStage story;
  ScriptedEventStage screen;
  std::map<std::string, std::string> kept;
};

// The context is taken before Finish, since currentContext is null once the episode has ended. The
// shared pointer held here keeps it alive, so its sequence can still be read.
TEST_F(EventContextTest, MemoryBattleNoEndsTheEpisodeAndLeavesTheHappening) {
  auto happen = Happen(Ev::Event_Magos, 11);
  screen.answers = {false};
  EventUtility::BeginEventStory(0, Ev::Event_Magos, P(340), happen);
  auto context = std::dynamic_pointer_cast<EventContextBattle>(EventUtility::currentContext());
  ASSERT_TRUE(context);
  Finish();
  EXPECT_EQ(screen.questions, std::vector<std::string>{"Fight Magos?"});
  EXPECT_EQ(context->sequence(), 1);
  EXPECT_EQ(screen.pickerOpened, 0);
  EXPECT_FALSE(happen->consume);
  EXPECT_EQ(EventUtility::currentContext(), nullptr);
}

// No dragon is scripted, so both pickers return null. That makes three questions in all: one for
// the fight and one after each cancel.
TEST_F(EventContextTest, MemoryBattleCancelAsksAndReopensUntilConfirmed) {
  auto happen = Happen(Ev::Event_Magos, 11);
  // Yes to the fight; cancel, No (pick again); cancel, Yes (give up).
  screen.answers = {true, false, true};
  Play(Ev::Event_Magos, P(340), happen);
  EXPECT_EQ(screen.pickerOpened, 2);
  ASSERT_EQ(screen.questions.size(), 3u);
  EXPECT_EQ(screen.questions[1], "Stop choosing a dragon?");
  EXPECT_EQ(story.changedTo, SceneName::None);
  EXPECT_EQ(EventUtility::currentContext(), nullptr);
  EXPECT_FALSE(happen->consume);
}

TEST_F(EventContextTest, MemoryBattleWonPaysConsumesAndCountsTheWinLostGivesNothing) {
  // The lost battle comes first because the win count carries over between the passes: it must
  // still be 0 after the loss and become 1 with the win.
  for (const bool won : {false, true}) {
    SCOPED_TRACE(won);
    auto happen = Happen(Ev::Event_Magos, 11);
    screen.answers = {true};
    screen.dragons = {Current()};
    screen.rewards.clear();
    Play(Ev::Event_Magos, P(340), happen);
    EXPECT_EQ(story.changedTo, SceneName::Battle);
    auto context = std::dynamic_pointer_cast<EventContextBattle>(EventUtility::currentContext());
    ASSERT_TRUE(context);  // waits across the battle
    const Battle::BattleCtrl::StartParam& start = Battle::BattleCtrl::startParam();
    EXPECT_EQ(start._sceneCaller, Battle::BattleSceneCaller::Event);
    EXPECT_EQ(start._playerDraonDataArray[0], game->currentDragon);
    ASSERT_TRUE(Opponent());
    EXPECT_EQ(Opponent()->event(), Ev::Event_Magos);
    EXPECT_EQ(*start._enemyCharaID, Opponent()->chara());
    // The third enemy slot is filled only for an opponent with at least three rounds, so the check
    // follows whichever row was drawn.
    EXPECT_EQ(start._enemyDragonDataArray[2] != nullptr, Opponent()->rounds().size() >= 3);
    EXPECT_EQ(EventUtility::afterBattleEpisodeNumber(), 341);

    PlayAfterBattle(won);
    EXPECT_EQ(EventUtility::currentContext(), nullptr);
    EXPECT_EQ(happen->consume, won);
    EXPECT_EQ(screen.rewards.size(), won ? 1u : 0u);
    EXPECT_EQ(game->medalData->GetMemoryBattleWonNum(MasterEnum::Person::Person_016), won ? 1 : 0);
    // Without this the next pass could find this pass's opponent and take it for its own.
    Battle::BattleCtrl::startParam().Clear();
  }
  // The won memory battle opens the event that waits for it.
  EXPECT_TRUE(game->eventData->GetOpenData(Ev::Event_Kemonas));
}

// Each visit plays the battle from the saved happening, wins it and notes the opponent and the
// reward. The win is not in the kept files, so after the restart the happening is unconsumed and
// the second visit starts where the first battle did.
TEST_F(EventContextTest, QuittingDuringTheMemoryBattleMeetsTheSameOpponentAndRewardAgain) {
  Happen(Ev::Event_Magos, 23);
  std::vector<const MasterData::EventBattle*> opponents;
  std::vector<ScriptedEventStage::Reward> rewards;
  for (int visit = 0; visit < 2; ++visit) {
    screen.answers = {true};
    screen.dragons = {Current()};
    // Looked up on each visit, because the restart has put another record in place of the one the
    // first happening was in.
    Play(Ev::Event_Magos, P(340), game->eventData->GetHappenData(Ev::Event_Magos));
    opponents.push_back(Opponent());
    if (visit == 0) KeepSave();  // saved as the battle starts
    PlayAfterBattle(true);
    rewards.push_back(screen.rewards.back());
    ASSERT_NO_FATAL_FAILURE(QuitAndRestart());
    ASSERT_FALSE(game->eventData->GetHappenData(Ev::Event_Magos)->consume);
  }
  // Compares the addresses of master data rows, so equal means the very same row and not just a
  // similar opponent.
  EXPECT_EQ(opponents[0], opponents[1]);
  EXPECT_EQ(rewards[0], rewards[1]);
}

TEST_F(EventContextTest, DailyBattleIsFreeFirstThenForAFeeUntilTheLimit) {
  const VarietyParam& vp = VarietyParam::instance();
  auto happen = Happen(Ev::Event_Blue, 5);
  game->currentDragon->rank = 1;
  // Exactly one fee: the free battle must leave it whole, the second battle brings it to 0, and
  // the visits after that cannot pay.
  game->__money = vp.DailyBattleRetryFee;
  const int64_t dp = game->dailyPoint;

  // The first battle of the day: no fee; a win pays the rank's points and draws a new opponent.
  screen.answers = {true};
  screen.dragons = {Current()};
  Play(Ev::Event_Blue, P(540), happen);
  ASSERT_EQ(screen.questions, std::vector<std::string>{"Fight Blue?"});
  ASSERT_TRUE(Opponent());
  EXPECT_EQ(Opponent()->dailyRank(), 1);
  EXPECT_EQ(game->GetMoney(), vp.DailyBattleRetryFee);
  // Noted before the result is played, because the win is what replaces the seed. The happening
  // itself stays unconsumed, so the event can be met again the same day.
  const int32_t seed = happen->randomSeed;
  PlayAfterBattle(true);
  EXPECT_EQ(game->dailyPoint, dp + vp.DailyBattleWinDP[1]);
  EXPECT_EQ(screen.notices.back(), "You earned " + std::to_string(vp.DailyBattleWinDP[1]) + " daily points!");
  EXPECT_EQ(game->eventData->GetDailyBattleEvent(Ev::Event_Blue)->battleCount, 1);
  EXPECT_NE(happen->randomSeed, seed);
  EXPECT_FALSE(happen->consume);
  EXPECT_EQ(game->medalData->GetMemoryBattleWonNum(MasterEnum::Person::Person_019), 1);

  // After a win it costs the fee, paid once the dragon is chosen; a loss counts nothing.
  screen.questions.clear();
  screen.answers = {true};
  screen.dragons = {Current()};
  Play(Ev::Event_Blue, P(540), happen);
  ASSERT_EQ(screen.questions.size(), 1u);
  EXPECT_EQ(screen.questions[0].rfind("Pay ", 0), 0u) << screen.questions[0];
  EXPECT_EQ(game->GetMoney(), 0);
  PlayAfterBattle(false);
  EXPECT_EQ(game->eventData->GetDailyBattleEvent(Ev::Event_Blue)->battleCount, 1);
  EXPECT_EQ(game->dailyPoint, dp + vp.DailyBattleWinDP[1]);

  // Without the fee the script goes on without a question; at the limit the day is over.
  for (const int count : {1, vp.DailyBattleCountLimit}) {
    // The money is 0 in both passes. With one win counted the next battle would cost the fee,
    // which is missing; with the count at the limit none is left for the day. Both end without a
    // question, and battleCountType tells them apart.
    SCOPED_TRACE(count);
    game->eventData->GetDailyBattleEvent(Ev::Event_Blue)->battleCount = count;
    screen.questions.clear();
    EventUtility::BeginEventStory(0, Ev::Event_Blue, P(540), happen);
    auto context = std::dynamic_pointer_cast<EventContextDailyBattle>(EventUtility::currentContext());
    ASSERT_TRUE(context);
    Finish();
    EXPECT_TRUE(screen.questions.empty());
    EXPECT_EQ(context->sequence(), EventContextDailyBattle::Sequence::End);
    EXPECT_EQ(context->battleCountType(), count == 1 ? EventContextDailyBattle::BattleCountType::TwoOrMore
                                                     : EventContextDailyBattle::BattleCountType::DayLimit);
  }
  // The two battles fought opened one picker each, and the two refused visits opened none.
  EXPECT_EQ(screen.pickerOpened, 2);
}

TEST_F(EventContextTest, ANewDayStartsTheCountAgainWithANewOpponent) {
  auto happen = Happen(Ev::Event_Blue, 5);
  auto daily = std::make_shared<EventData::DailyBattleEvent>();
  daily->id = Ev::Event_Blue;
  daily->battleCount = 2;
  // A reset date of yesterday makes the count of 2 out of date. The visit must set it to 0, which
  // brings back the free question, and draw a new seed even though the answer is No.
  daily->lastResetDate(GameClock::Now().AddDays(-1));
  game->eventData->dailyBattleEventList.push_back(daily);
  const auto record = game->eventData->GetHappenData(Ev::Event_Blue);
  const int32_t seed = record->randomSeed;
  screen.answers = {false};
  Play(Ev::Event_Blue, P(540), happen);
  EXPECT_EQ(daily->battleCount, 0);
  EXPECT_EQ(screen.questions, std::vector<std::string>{"Fight Blue?"});
  EXPECT_NE(record->randomSeed, seed);
}

// Starts from a dragon that has every status at its maximum and neither abilities nor specials, so
// a test decides itself which single thing can still grow.
class GrowDrugTest : public EventContextTest {
 protected:
  void SetUp() override {
    EventContextTest::SetUp();
    DragonData& dragon = *game->currentDragon;
    for (auto& slot : dragon.abilities) slot = nullptr;
    dragon.specials = std::make_shared<DragonData::Specials>();
    dragon.SetBaseStatusValues(AppConst::StatusMaxValueArray);
  }
};

// The longest contract is 70 turns here: from 68 the drug can add 70 - 68 = 2, and from 70
// nothing. In the second case only status 1 has room, so the draw has to raise that one and leave
// the other five.
TEST_F(GrowDrugTest, OnlyEffectsThatCanApplyAreDrawnAndTurnsStopAtTheLongestContract) {
  struct Case {
    int32_t belowMax;  // the one status below its maximum, -1 none
    int32_t period;
    int32_t turns;
  };
  for (const Case c : {Case{-1, 68, 2}, Case{1, 70, 0}, Case{-1, 70, 0}}) {
    SCOPED_TRACE(c.period);
    DragonData& dragon = *game->currentDragon;
    DragonData::Statuses base = AppConst::StatusMaxValueArray;
    // The check for -1 must come before the cast, which would turn it into a huge index.
    if (c.belowMax >= 0) base[static_cast<size_t>(c.belowMax)] -= 100;
    dragon.SetBaseStatusValues(base);
    dragon.__contractPeriod = static_cast<int8_t>(c.period);
    // Four good effects and no bad one.
    const GrowDrugLottery drawn = GrowDrugLottery::Draw(GrowDrugLottery::DrugType::Special);
    EXPECT_EQ(drawn.addTurns, c.turns);
    for (size_t i = 0; i < drawn.changes.size(); ++i) {
      // With belowMax at -1 no index matches, so the same line then demands that no status rises.
      EXPECT_EQ(drawn.changes[i] > 0, static_cast<int32_t>(i) == c.belowMax) << i;
    }
    EXPECT_TRUE(drawn.abilities.empty());
    EXPECT_TRUE(drawn.specials.empty());
  }
}

// One happening goes through three visits: no question while the adventure is going on, a No that
// leaves it for later, and a Yes that uses it up.
TEST_F(GrowDrugTest, TheDrugIsOfferedAtHomeAndUsedUpWhenTaken) {
  game->currentDragon->__contractPeriod = 60;
  auto happen = Happen(Ev::Event_Gurumin, 3);
  game->advData->goingOn = true;
  Play(Ev::Event_Gurumin, P(300), happen);
  EXPECT_TRUE(screen.questions.empty());  // away on an adventure
  EXPECT_FALSE(happen->consume);

  game->advData->goingOn = false;
  screen.answers = {false};
  Play(Ev::Event_Gurumin, P(300), happen);
  ASSERT_EQ(screen.questions.size(), 1u);
  EXPECT_FALSE(happen->consume);

  screen.answers = {true};
  EventUtility::BeginEventStory(0, Ev::Event_Gurumin, P(300), happen);
  auto context = std::dynamic_pointer_cast<EventContextGrowDragon>(EventUtility::currentContext());
  ASSERT_TRUE(context);
  Finish();
  EXPECT_TRUE(happen->consume);
  // The lottery decides the kind of drug, so the expected wording is chosen from the context and
  // not fixed.
  EXPECT_EQ(screen.questions.back(), context->drugType() == GrowDrugLottery::DrugType::Special
                                         ? "Give your dragon the special growth drug?"
                                         : "Give your dragon the growth drug?");
  // At every maximum only the contract can grow, when a good effect was drawn.
  EXPECT_EQ(game->currentDragon->contractPeriod(), 60 + screen.shownTurns);
  EXPECT_EQ(context->notGrew(), screen.shownTurns == 0);
}

class RodSmithTest : public EventContextTest {
 protected:
  // Looked up on each call and not stored, so it gives the current record's smith after a restart
  // too.
  std::shared_ptr<EventData::RodSmithEvent> smith() { return game->eventData->rodSmithEvent; }
  // Each visit is a new happening with the same seed 7. The questions are cleared, so their number
  // counts for one visit; rodsShown and notices go on growing.
  void Visit(std::vector<bool> answers) {
    screen.answers.assign(answers.begin(), answers.end());
    screen.questions.clear();
    Play(Ev::Event_MasterCalibur, P(380), Happen(Ev::Event_MasterCalibur, 7));
  }
  // Adds n separate rods of one and the same kind, because the limit counts the rods held and not
  // their kinds.
  void HoldUltimateRods(int32_t n) {
    for (int32_t i = 0; i < n; ++i)
      game->inventory->AddRod(Inventory::CreateUltimateRod(MasterData::Rod::ultimateRodIDs().front()));
  }
};

// The first visit takes 5000 - 4000 = 1000 and leaves the rod in madeRod. The second finds it
// there, hands it over without a question, empties madeRod and moves progress from 0 to 1.
TEST_F(RodSmithTest, ANormalRodIsPaidOnOneVisitAndHandedOverOnTheNext) {
  game->__money = 5000;
  Visit({true});
  ASSERT_EQ(screen.questions.size(), 1u);
  EXPECT_EQ(game->GetMoney(), 4000);
  EXPECT_EQ(smith()->madeRod, static_cast<MasterEnum::Rod>(1));
  EXPECT_TRUE(game->eventData->GetHappenData(Ev::Event_MasterCalibur)->consume);
  const int32_t rods = game->inventory->RodNum();
  // Has to be asked before the second visit, since the handover itself could make the answer true.
  const bool owned = game->inventory->GetRodIndexForShop(static_cast<MasterEnum::Rod>(1)) >= 0;

  game->eventData->happenEventList.clear();
  Visit({});
  EXPECT_TRUE(screen.questions.empty());
  EXPECT_EQ(screen.rodsShown, std::vector<MasterEnum::Rod>{static_cast<MasterEnum::Rod>(1)});
  EXPECT_EQ(game->inventory->RodNum(), rods + (owned ? 0 : 1));  // a rod already owned is not added twice
  EXPECT_EQ(smith()->progress, 1);
  EXPECT_EQ(smith()->madeRod, MasterEnum::Rod::None);
}

// An ultimate rod costs 10000. With 9999 nothing is asked; with 20000 a No costs nothing; with
// nine rods held a second question follows, and only Yes to both brings the money down to 10000.
TEST_F(RodSmithTest, NoMoneyOrANoChargesNothingAndNineUltimateRodsAskOnceMore) {
  smith()->progress = 3;  // the series is done: ultimate rods from now on
  game->__money = 9999;
  Visit({true});
  EXPECT_TRUE(screen.questions.empty());
  game->__money = 20000;
  Visit({false});
  EXPECT_EQ(screen.questions.size(), 1u);
  HoldUltimateRods(AppConst::UltimateRodNumLimit);
  Visit({true, false});
  ASSERT_EQ(screen.questions.size(), 2u);
  EXPECT_EQ(screen.questions[1].rfind("You already carry 9 ultimate rods", 0), 0u) << screen.questions[1];
  EXPECT_EQ(game->GetMoney(), 20000);
  EXPECT_EQ(smith()->madeRod, MasterEnum::Rod::None);
  Visit({true, true});
  EXPECT_EQ(game->GetMoney(), 10000);
  EXPECT_TRUE(MasterData::Rod::IsUltimateRod(smith()->madeRod));
}

// Setting madeRod directly skips the paid visit, so this visit is the handover. Two held rods and
// the new one stay below the limit, and an empty dropList shows that the player had nothing to
// choose.
TEST_F(RodSmithTest, AnUltimateRodBelowTheLimitJoinsTheRodsWithoutAQuestion) {
  HoldUltimateRods(2);
  const int32_t rods = game->inventory->RodNum();
  smith()->progress = 3;
  smith()->madeRod = MasterData::Rod::ultimateRodIDs().back();
  Visit({});
  EXPECT_EQ(game->inventory->RodNum(), rods + 1);
  EXPECT_EQ(game->inventory->_rodList.back()->ID, MasterData::Rod::ultimateRodIDs().back());
  EXPECT_TRUE(screen.dropList.empty());
  EXPECT_EQ(screen.rodsShown, std::vector<MasterEnum::Rod>{MasterData::Rod::ultimateRodIDs().back()});
  EXPECT_EQ(smith()->madeRod, MasterEnum::Rod::None);
  EXPECT_EQ(smith()->progress, 3);  // past the series the smith keeps making ultimate rods
}

TEST_F(RodSmithTest, ATenthUltimateRodMakesThePlayerGiveOneUp) {
  HoldUltimateRods(AppConst::UltimateRodNumLimit);
  // A copy of the list that shares the same rods, so the second pass starts from the same objects
  // and the comparison with it is by identity.
  const auto rods = game->inventory->_rodList;
  const int32_t equipped = static_cast<int32_t>(rods.size()) - 2;
  // The value 0 gives up the new rod and leaves the held list as it was. The value 2 only selects
  // the other case, where the equipped rod is given up, and is not itself an index.
  for (const int32_t drop : {0, 2}) {
    SCOPED_TRACE(drop);
    game->inventory->_rodList = rods;
    game->breederData->EquipRod(rods[static_cast<size_t>(equipped)]);
    smith()->progress = 3;
    smith()->madeRod = MasterData::Rod::ultimateRodIDs().back();
    // The list is the new rod, then the held ultimate rods: the second-to-last held rod is list entry 8.
    screen.dropIndex = drop == 0 ? 0 : AppConst::UltimateRodNumLimit - 1;
    Visit({});
    ASSERT_EQ(screen.dropList.size(), static_cast<size_t>(AppConst::UltimateRodNumLimit + 1));
    EXPECT_EQ(screen.notices.back(), "You can carry only 9 ultimate rods. Choose one to give up.");
    EXPECT_EQ(game->inventory->GetUltimateRodNum(), AppConst::UltimateRodNumLimit);
    if (drop == 0) {
      EXPECT_EQ(game->inventory->_rodList, rods);
    } else {
      // The new rod takes the dropped one's place in the list and is equipped in its stead, so the
      // breeder is not left with a rod that is gone.
      EXPECT_EQ(game->inventory->_rodList[static_cast<size_t>(equipped)], screen.dropList.front());
      EXPECT_EQ(game->breederData->equipRod, screen.dropList.front());
    }
    EXPECT_EQ(smith()->madeRod, MasterEnum::Rod::None);
  }
}

// The save is made before the visit, so the restart takes back both the payment and the order. The
// second order then draws from the saved seed 41 again.
TEST_F(RodSmithTest, QuittingBeforeTheOrderIsSavedForgesTheSameUltimateRod) {
  smith()->progress = 3;
  game->__money = 50000;
  std::vector<MasterEnum::Rod> made;
  auto happen = Happen(Ev::Event_MasterCalibur, 41);
  GameData::Save();
  KeepSave();
  for (int visit = 0; visit < 2; ++visit) {
    screen.answers = {true};
    Play(Ev::Event_MasterCalibur, P(380), game->eventData->GetHappenData(Ev::Event_MasterCalibur));
    made.push_back(smith()->madeRod);
    ASSERT_NO_FATAL_FAILURE(QuitAndRestart());
  }
  EXPECT_EQ(made[0], made[1]);
  // Two orders that were never made would be equal as well, so the rod must also be a real one.
  EXPECT_NE(made[0], MasterEnum::Rod::None);
}

TEST_F(EventContextTest, TheFirstTreasureLotteryIsFreeAndLaterOnesAskForTenFees) {
  // Widened before the multiplication, so the product is computed in 64 bits.
  const int64_t fee10 = int64_t{VarietyParam::instance().TreasureLotFee} * 10;
  auto happen = Happen(Ev::Event_DwarfGirl, 9);
  Play(Ev::Event_DwarfGirl, P(700), happen);
  EXPECT_TRUE(screen.questions.empty());
  EXPECT_EQ(story.changedTo, SceneName::TreasureLot);

  // The test sets the flag itself. Once it is set the lottery is no longer free: one coin short of
  // ten fees asks nothing and goes nowhere, and the exact sum brings the question, whose answer
  // decides on the scene.
  SystemFlagData::Set(static_cast<int32_t>(MasterEnum::SystemFlag::SystemFlag_TreasureLot), true);
  struct Case {
    int64_t money;
    std::vector<bool> answers;
    size_t questions;
    SceneName scene;
  };
  for (const Case& c : {Case{fee10 - 1, {}, 0, SceneName::None}, Case{fee10, {false}, 1, SceneName::None},
                        Case{fee10, {true}, 1, SceneName::TreasureLot}}) {
    game->__money = c.money;
    screen.questions.clear();
    screen.answers.assign(c.answers.begin(), c.answers.end());
    Play(Ev::Event_DwarfGirl, P(700), happen);
    EXPECT_EQ(screen.questions.size(), c.questions);
    EXPECT_EQ(story.changedTo, c.scene);
  }
  EXPECT_EQ(game->GetMoney(), fee10);  // the context charges nothing
  EXPECT_FALSE(happen->consume);
}

// The copy is from before the first battle and no result is played, so neither visit gets to the
// win that would draw a new opponent.
TEST_F(EventContextTest, QuittingDuringTheDailyBattleMeetsTheSameOpponent) {
  Happen(Ev::Event_Blue, 5);
  GameData::Save();
  KeepSave();
  std::vector<const MasterData::EventBattle*> opponents;
  for (int visit = 0; visit < 2; ++visit) {
    screen.answers = {true};
    screen.dragons = {Current()};
    Play(Ev::Event_Blue, P(540), game->eventData->GetHappenData(Ev::Event_Blue));
    opponents.push_back(Opponent());
    ASSERT_NO_FATAL_FAILURE(QuitAndRestart());
  }
  // Two missing opponents would be equal too, so the first has to exist.
  ASSERT_TRUE(opponents[0]);
  EXPECT_EQ(opponents[0], opponents[1]);
}

TEST_F(EventContextTest, QuittingDuringAGiftOrTheDrugGivesTheSameAgain) {
  // Leaves room below the longest contract, so that the drug can add turns and the comparison is
  // not just between zeros.
  game->currentDragon->__contractPeriod = 40;
  Happen(Ev::Event_Usank, 8);
  Happen(Ev::Event_Gurumin, 8);
  GameData::Save();
  KeepSave();
  std::vector<ScriptedEventStage::Reward> gifts;
  std::vector<std::array<int32_t, 6>> changes;
  std::vector<int32_t> turns;
  for (int visit = 0; visit < 2; ++visit) {
    Play(Ev::Event_Usank, P(280), game->eventData->GetHappenData(Ev::Event_Usank));
    // The stage belongs to the test and outlives the restart, so its rewards add up: one after the
    // first visit and two after the second.
    ASSERT_EQ(screen.rewards.size(), static_cast<size_t>(visit + 1));
    gifts.push_back(screen.rewards.back());
    screen.answers = {true};
    // Cleared before each drug, as the values of the former visit would otherwise remain when no
    // growth is shown and make the two visits look alike.
    screen.statusChanges = {};
    screen.shownTurns = 0;
    Play(Ev::Event_Gurumin, P(300), game->eventData->GetHappenData(Ev::Event_Gurumin));
    changes.push_back(screen.statusChanges);
    turns.push_back(screen.shownTurns);
    ASSERT_NO_FATAL_FAILURE(QuitAndRestart());
  }
  EXPECT_EQ(gifts[0], gifts[1]);
  EXPECT_EQ(changes[0], changes[1]);
  EXPECT_EQ(turns[0], turns[1]);
}

}  // namespace
