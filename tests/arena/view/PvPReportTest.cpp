// The rank match's report on the result's first screen against the test's own match server: the
// answer moves the standing and shows on the star panel, a match the server no longer knows is
// settled by its state, and a lost answer is retried without counting anything twice.
#include <string>

#include "PvPFixture.h"
#include "arena/ResultStartParam.h"
#include "arena/view/ResultCtrl.h"
#include "arena/view/UIResult_Default.h"
#include "engine/scene/SceneManager.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"

namespace {

using matchserver::Fault;

class PvPReportTest : public PvPFixture {
 protected:
  void SetUp() override {
    PvPFixture::SetUp();
    game->pvpMemberData->teamDragonRaceList = {201, 102, 0};
  }
  // Opens a rank match on the server through the matching screen.
  void OpenRankMatch() {
    OpenTeamScreen(true);
    Go(std::string(kTeam) + "Buttons/DecideButton", "VsMatching");
    ASSERT_TRUE(StepNet([] { return GameData::current()->pvpData->matchId != 0; }));
  }
  // The battle's end as it hands over to the result scene.
  void FinishBattle(bool won) {
    auto& param = Result::ResultCtrlStartParam::instance();
    param._fromPvP = true;
    param._won = won;
    SceneSystem::instance()->ChangeScene(SceneName::Result);
  }
  void ExpectDialog(const std::string& text) {
    ASSERT_TRUE(StepNet([] { return DialogWindow::isOpen(); })) << text;
    Step(2);
    EXPECT_EQ(DialogText(), text);
  }
  static Result::UIResult_Default* First() {
    auto* scene = SceneSystem::GetCurrent<Result::ResultCtrl>();
    return scene ? dynamic_cast<Result::UIResult_Default*>(scene->uiCtrl()->Get("Default")) : nullptr;
  }
  void BackInTheArena() {
    ASSERT_TRUE(StepNet(
        [] { return SceneSystem::GetCurrent<Areana::AreanaCtrl>() && !SceneSystem::instance()->nowChangingScene(); }));
    WaitFor("VsModeSelect");
  }
};

TEST_F(PvPReportTest, AWinGainsAStarShowsThePanelAndTheBattlePoints) {
  OpenRankMatch();
  FinishBattle(true);
  ASSERT_TRUE(StepNet([this] { return Shown("Result/UIRoot/Default/PvPStar"); }));
  EXPECT_EQ(LayoutMisses(), 0);
  EXPECT_EQ(pvp().star, 1);
  EXPECT_EQ(pvp().conWin, 1);
  EXPECT_EQ(pvp().matchId, 0);
  EXPECT_FALSE(pvp().lastMatchResult);
  EXPECT_FALSE(pvp().isSavedBattleResult);
  EXPECT_EQ(First()->starPanel().text(), eng::sys::Format(LTX::BattleResult_PvPStar_Text1_Get1(), 1));
  ASSERT_TRUE(StepUntil([this] { return Shown("Result/UIRoot/Default/PvPStar/Stars/Item0/Front"); }));
  EXPECT_FALSE(Shown("Result/UIRoot/Default/PvPStar/Stars/Item3"));  // rank D has a track of three
  Step(60);
  // The back key stands for Next.
  eng::test::PressBack();
  ExpectDialog(eng::sys::Format(LTX::BattleResult_EarnBattlePoint(), 11));
  EXPECT_EQ(pvp().totalBp, 11);
  Answer(true);
  BackInTheArena();
  const auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->pvpData->star, 1);
  EXPECT_EQ(saved->pvpData->totalBp, 11);
  EXPECT_EQ(saved->pvpData->matchId, 0);
}

TEST_F(PvPReportTest, ALostAnswerIsRetriedAndTheServersStateSettlesItOnce) {
  OpenRankMatch();
  server->InjectFault("finishmatch", Fault::LostReplyAfterApply);
  FinishBattle(true);
  // The outcome is in the save before anything is sent.
  ASSERT_TRUE(StepNet([] { return DialogWindow::isOpen(); }));
  EXPECT_TRUE(Saved()->pvpData->lastMatchResult);
  EXPECT_NE(Saved()->pvpData->matchId, 0);
  Step(2);
  EXPECT_TRUE(DialogText().starts_with(LTX::BattleResult_PvPFinish_Failed().substr(0, 10)));
  Answer(true);  // the only button: retry
  // The server applied the first report: the retry is told the match is gone, and its state is read.
  ExpectDialog(eng::sys::Format(LTX::BattleResult_EarnBattlePoint(), 11));
  EXPECT_FALSE(Shown("Result/UIRoot/Default/PvPStar"));
  EXPECT_EQ(pvp().star, 1);
  EXPECT_EQ(pvp().totalBp, 11);
  EXPECT_EQ(pvp().matchId, 0);
  EXPECT_EQ(server->standings()[0].star, 1);
  Answer(true);
  BackInTheArena();
}

}  // namespace
