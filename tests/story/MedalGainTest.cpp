// A medal gain through the record's checks: the medal-got window, then the events a medal count opens.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/GameUiFixture.h"
#include "app/MedalGetDialog.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestInput.h"
#include "savedata/GameData.h"
#include "savedata/MedalData.h"
#include "ui/DialogWindow.h"

namespace {

using Medal = MasterEnum::Medal;
// The sample game's event 33 opens once three medals are held.
constexpr auto kMedalEvent = static_cast<MasterEnum::Event>(33);

Medal M(int v) {
  return static_cast<Medal>(v);
}

// Runs the waiting checks of the medal record. `done` stays false while a window holds the check
// up, so a test must reset it before starting the next coroutine.
class Host : public eng::Behaviour {
 public:
  bool done = false;
  eng::Routine CoAchieve(Medal id, bool condition) {
    // A local of the coroutine lives in its frame, so the condition is still there if the check is
    // suspended and resumed.
    const std::function<bool()> holds = [condition] { return condition; };
    co_await GameData::current()->medalData->CoCheckAchieve(id, holds);
    done = true;
  }
  eng::Routine CoMemoryBattle(MasterEnum::Person person) {
    co_await GameData::current()->medalData->CoCheckMemoryBattle(person);
    done = true;
  }
};

class MedalGainTest : public GameUiTest {
 protected:
  void SetUp() override {
    GameUiTest::SetUp();
    medals = game->medalData.get();
    host = eng::GameObject::Create("Host")->AddComponent<Host>();
  }
  bool MedalShown() const { return MedalGetDialog::instance()->isShown(); }
  // The tap needs the window fully open, and the two steps after it let the waiting coroutine
  // carry on. A failed assertion leaves only this helper, not the test that called it.
  void CloseMedal() {
    StepSeconds(0.5);  // the window's open animation
    ASSERT_TRUE(eng::test::TapOn("MedalGetDialog/UIRoot/Canvas/Win/Button"));
    Step(2);
  }
  void CloseEventDialog() {
    StepSeconds(0.6);
    ASSERT_TRUE(eng::test::TapOn("DialogWindow/DialogCanvas/Root/Buttons/YesButtonMid"));
    Step(2);
  }
  // Borrowed from the game, which owns the record.
  MedalData* medals = nullptr;
  Host* host = nullptr;
};

TEST_F(MedalGainTest, TheWaitingCheckShowsTheMedalThenOpensTheEventsItsCountReaches) {
  medals->TrySetStatus(M(1));
  medals->TrySetStatus(M(2));
  // Getting medals 1 and 2 may leave marks of its own, so they are cleared before the mark of
  // medal 3 is read.
  medals->newMarkByID.clear();
  host->StartCoroutine(host->CoAchieve(M(3), true));
  EXPECT_TRUE(medals->GetStatus(M(3)));
  EXPECT_TRUE(medals->GetNewMark(M(3)));
  EXPECT_TRUE(MedalShown());
  Step(10);
  EXPECT_FALSE(game->eventData->GetOpenData(kMedalEvent));  // not before the window is closed
  CloseMedal();
  EXPECT_TRUE(game->eventData->GetOpenData(kMedalEvent));
  EXPECT_TRUE(DialogWindow::isOpen());
  // The check waits for the event dialog as well as for the medal window, so closing the first
  // window is not enough.
  EXPECT_FALSE(host->done);
  CloseEventDialog();
  EXPECT_TRUE(host->done);
}

TEST_F(MedalGainTest, TheCheckThatDoesNotWaitShowsTheMedalAndOpensTheEventsAtOnce) {
  medals->TrySetStatus(M(1));
  medals->TrySetStatus(M(2));
  // No step follows: the medal window and the event dialog are both up when the call returns,
  // where the waiting check held the event back until the medal was closed.
  medals->CheckAchieve(M(3), [] { return true; });
  EXPECT_TRUE(medals->GetStatus(M(3)));
  EXPECT_TRUE(MedalShown());
  EXPECT_TRUE(game->eventData->GetOpenData(kMedalEvent));
  EXPECT_TRUE(DialogWindow::isOpen());
}

TEST_F(MedalGainTest, AHeldMedalAFalseConditionOrAMedalWithoutARowGrantsNothing) {
  medals->TrySetStatus(M(5));
  // Medal 5 was really gained just above, so the flag and the marks are reset; if either is set
  // later, one of the cases did it.
  medals->gotNewMedal = false;
  medals->newMarkByID.clear();
  const struct {
    Medal id;
    bool condition;
  } cases[] = {{M(5), true}, {M(6), false}, {M(9999), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.id));
    // Medal 9999 goes through the coroutine alone, which keeps its log line at exactly one.
    if (c.id != M(9999)) medals->CheckAchieve(c.id, [&c] { return c.condition; });
    host->done = false;
    host->StartCoroutine(host->CoAchieve(c.id, c.condition));
    // With nothing to show there is nothing to wait for, so the coroutine ends inside
    // StartCoroutine.
    EXPECT_TRUE(host->done);
    EXPECT_FALSE(MedalShown());
    EXPECT_FALSE(medals->gotNewMedal);
    EXPECT_FALSE(medals->GetNewMark(c.id));
  }
  EXPECT_FALSE(medals->GetStatus(M(9999)));
  EXPECT_EQ(log().Count("Medal master record not found: 9999"), 1);
}

TEST_F(MedalGainTest, AMemoryBattleMedalComesWithTheWinsItsRowAsksFor) {
  // Person 16's medal asks for three wins; person 17 has none.
  const auto sixteen = static_cast<MasterEnum::Person>(16);
  // Two wins against the three asked for: the first check must end at once without medal 216, and
  // the third win below tips it over.
  medals->AddMemoryBattleWonNum(sixteen);
  medals->AddMemoryBattleWonNum(sixteen);
  host->StartCoroutine(host->CoMemoryBattle(sixteen));
  EXPECT_TRUE(host->done);
  EXPECT_FALSE(medals->GetStatus(M(216)));
  medals->AddMemoryBattleWonNum(sixteen);
  host->done = false;
  host->StartCoroutine(host->CoMemoryBattle(sixteen));
  EXPECT_TRUE(medals->GetStatus(M(216)));
  EXPECT_TRUE(MedalShown());
  CloseMedal();
  EXPECT_TRUE(host->done);

  host->done = false;
  host->StartCoroutine(host->CoMemoryBattle(static_cast<MasterEnum::Person>(17)));
  EXPECT_TRUE(host->done);
}

}  // namespace
