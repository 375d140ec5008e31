// The rank match's star panel on the result's first screen for each way a standing moves, against a
// match server that starts with the player's standing: a star lost, a rank lost, and a rank gained
// with the reward of the rank left behind.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "PvPFixture.h"
#include "app/ItemGetDialog.h"
#include "arena/ResultStartParam.h"
#include "arena/view/ResultCtrl.h"
#include "arena/view/UIResult_Default.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "pvp/RankMatchReport.h"
#include "ui/UIButton.h"

namespace {

// A place on the ladder: rank is an index that grows with success and star counts within that
// rank. The cases show the carry: a loss at {1, 0} falls to {0, 2}, and a win at {1, 2} climbs to
// {2, 0}, so a third star at rank 1 becomes the next rank.
struct Standing {
  int32_t rank;
  int32_t star;
};

// One row of the test's table. The before standing seeds both server and game, won goes to the
// result scene, and the rest is what must come out. An empty reward also skips the item window's
// steps in the test loop.
struct Case {
  const char* what;
  Standing before;
  bool won;
  Standing after;
  std::string panelText;
  std::string reward;  // the item-got window's message, or empty
};

class PvPStarPanelTest : public PvPFixture {
 protected:
  void SetUp() override {
    PvPFixture::SetUp();
    // All three places must be filled or the team screen's DecideButton stays disabled. The 0 is
    // not a gap: it stands for the current dragon.
    game->pvpMemberData->teamDragonRaceList = {201, 102, 0};
  }
  void TearDown() override {
    // The test body stops its own server after each case, so one is still here only when a failed
    // assertion left the loop early. It is stopped before its state file is deleted.
    if (standingServer) {
      standingServer->Stop();
      standingServer.reset();
    }
    std::filesystem::remove(StateFile());
    PvPFixture::TearDown();
  }
  // The process id keeps test processes running side by side from sharing a file. Within one
  // process the path stays the same, so each case overwrites the state of the one before.
  static std::string StateFile() {
    return (std::filesystem::temp_directory_path() / ("sg-pvp-standing-" + std::to_string(::getpid()) + ".json"))
        .string();
  }
  // A server that knows the player as user 1 at that standing, its earlier rewards paid; the game
  // holds the same standing.
  void StartFrom(const Standing& s) {
    // The stream is a temporary that closes at the end of this statement, so the JSON is complete
    // on disk before the server starts with it. Opening it also truncates whatever the last case
    // left.
    std::ofstream(StateFile()) << R"({"nextMatchId": 1, "users": [{"id": 1, "guid": ")" << game->uuid.value_or("")
                               << R"(", "team": null, "rank": )" << s.rank << R"(, "star": )" << s.star
                               << R"(, "conWin": 0, "bp": 0, "matchId": 0}]})";
    matchserver::Options options;
    options.masterDataDir = std::string(SCALEGROVE_SOURCE_DIR) + "/assets/Data/MasterData";
    options.stateFile = StateFile();
    standingServer = std::make_unique<matchserver::MatchServer>(options);
    std::string error;
    // Port 0 lets the system choose a free port. The number is known only once the server has
    // started, which is why the host setting is written afterwards.
    const int port = standingServer->Start("127.0.0.1", 0, error);
    ASSERT_GT(port, 0) << error;
    Settings::instance().Set("PvPServerHosts", R"([{"name": "test", "baseUrl": "http://127.0.0.1:)" +
                                                   std::to_string(port) + R"(", "production": true}])");
    pvp().uid = 1;
    pvp().rank = s.rank;
    pvp().star = s.star;
    // Marks rewards as paid up to the starting rank. A win from rank 1 to rank 2 then owes exactly
    // one reward, and the marker moves from 1 to 2; a fall from 1 to 0 leaves it at 1.
    pvp().nextRewardRank = s.rank;
  }
  // No battle is fought here. The match is really made with the server, then the outcome is
  // written into the result's start parameters by hand and the scene is changed.
  void PlayRankMatch(bool won) {
    OpenTeamScreen(true);
    Go(std::string(kTeam) + "Buttons/DecideButton", "VsMatching");
    // A nonzero matchId is the sign that the match has been made. The result scene must not be
    // entered earlier, as there would be no match for the outcome to belong to.
    ASSERT_TRUE(StepNet([] { return GameData::current()->pvpData->matchId != 0; }));
    auto& param = Result::ResultCtrlStartParam::instance();
    param._fromPvP = true;
    param._won = won;
    SceneSystem::instance()->ChangeScene(SceneName::Result);
  }
  // Gives null while another scene is current or the layer is of another type. The test
  // dereferences it without a check, which holds because it first waits for this layer's button.
  static Result::UIResult_Default* First() {
    auto* scene = SceneSystem::GetCurrent<Result::ResultCtrl>();
    return scene ? dynamic_cast<Result::UIResult_Default*>(scene->uiCtrl()->Get("Default")) : nullptr;
  }
  // Polled from before the result scene has loaded, so a missing object or component counts as not
  // ready rather than as a failure.
  bool NextTakesATap() {
    eng::GameObject* next = Find("Result/UIRoot/Default/PvPStar/Button");
    auto* button = next ? next->GetComponent<UIButton>() : nullptr;
    return button && next->activeInHierarchy() && button->interactable();
  }
  std::unique_ptr<matchserver::MatchServer> standingServer;
};

std::string Rank(int32_t rank) {
  return PvP::RankMatchReport::RankTitle(rank);
}

TEST_F(PvPStarPanelTest, ThePanelTellsHowTheStandingMovedAndARankGainedPaysTheRankLeftBehind) {
  const Case cases[] = {
      {"a loss takes a star", {1, 2}, false, {1, 1}, eng::sys::Format(LTX::BattleResult_PvPStar_Text1_Lose(), 1), ""},
      {"a loss without stars drops the rank",
       {1, 0},
       false,
       {0, 2},
       eng::sys::Format(LTX::BattleResult_PvPStar_Text1_RankDown(), Rank(0)),
       ""},
      {"a win that fills the track gains the rank",
       {1, 2},
       true,
       {2, 0},
       eng::sys::Format(LTX::BattleResult_PvPStar_Text1_RankUp(), Rank(2)),
       eng::sys::Format(LTX::BattleResult_PvPReward_Text(), Rank(2)) + "\nYou got 2,000G!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartFrom(c.before);
    // Read before the match so that the gain can be checked as an exact difference of 2000.
    const int64_t money = game->GetMoney();
    PlayRankMatch(c.won);
    // Next takes a tap once the stars and the rank icon have moved.
    ASSERT_TRUE(StepNet([this] { return NextTakesATap(); }));
    EXPECT_EQ(LayoutMisses(), 0);
    EXPECT_EQ(First()->starPanel().text(), c.panelText);
    EXPECT_EQ(pvp().rank, c.after.rank);
    EXPECT_EQ(pvp().star, c.after.star);
    ASSERT_TRUE(eng::test::TapOn("Result/UIRoot/Default/PvPStar/Button"));
    if (!c.reward.empty()) {
      ASSERT_TRUE(StepUntil([] { return ItemGetDialog::instance()->isShown(); }));
      EXPECT_EQ(ItemGetDialog::instance()->message(), c.reward);
      EXPECT_EQ(game->GetMoney(), money + 2000);
      EXPECT_EQ(pvp().nextRewardRank, c.after.rank);
      Step(30);  // the window's open animation
      ASSERT_TRUE(eng::test::TapOn("ItemGetDialog/UIRoot/Canvas/Win/Button"));
    }
    // The battle point dialog comes last in all three cases: straight after the panel, or after
    // the item window has been closed.
    ASSERT_TRUE(StepNet([] { return DialogWindow::isOpen(); }));
    Step(2);
    EXPECT_EQ(DialogText(), eng::sys::Format(LTX::BattleResult_EarnBattlePoint(), c.won ? 13 : 3));
    // Without a reward this shows that no item window came up; with one, that the tap closed it.
    EXPECT_FALSE(ItemGetDialog::instance()->isShown());
    Answer(true);
    ASSERT_TRUE(StepNet(
        [] { return SceneSystem::GetCurrent<Areana::AreanaCtrl>() && !SceneSystem::instance()->nowChangingScene(); }));
    WaitFor("VsModeSelect");
    // A rank lost keeps the rewards paid; a rank gained is paid for once.
    EXPECT_EQ(Saved()->pvpData->nextRewardRank, std::max(c.before.rank, c.after.rank));
    // The next case rewrites the state file and starts its own server, so this one has to be gone
    // first. Moving to the garden makes the next case enter the arena from outside again.
    standingServer->Stop();
    standingServer.reset();
    SceneSystem::instance()->ChangeScene(SceneName::Garden);
    ASSERT_TRUE(StepUntil([] { return !SceneSystem::instance()->nowChangingScene(); }));
  }
}

}  // namespace
