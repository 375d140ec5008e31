// The quick-match choice and the matching screen against the test's own match server: the typed id
// is checked, the team is uploaded, a rank match still open is reported first, every failure asks to
// retry or cancel, the opponent's team is shown and remembered, and the battle's start record is
// filled for the team rule.
#include <string>

#include "PvPFixture.h"
#include "arena/ResultStartParam.h"
#include "arena/view/UIAreana_VsMatching.h"
#include "arena/view/UIAreana_VsQuickMatch.h"
#include "battle/BattleCtrl.h"
#include "engine/scene/SceneManager.h"
#include "engine/sys/Format.h"
#include "engine/ui/InputField.h"
#include "foundation/LTX.h"
#include "savedata/PvPMatchData.h"
#include "ui/UIButton.h"

namespace {

using matchserver::Fault;

class PvPMatchingTest : public PvPFixture {
 protected:
  void SetUp() override {
    PvPFixture::SetUp();
    // The order differs from the order of registration, so a mix-up of slots would show. The 0 in
    // the third place stands for the dragon being raised, which the battle record later holds in
    // slot 2.
    game->pvpMemberData->teamDragonRaceList = {201, 102, 0};
  }
  // False for a hidden or disabled button. The object itself must exist, since the path is looked
  // up without a null check.
  bool Tappable(const std::string& path) {
    auto* button = Find(path)->GetComponent<UIButton>();
    return button != nullptr && button->interactable() && Find(path)->activeInHierarchy();
  }
  // Waits for the dialog of that text.
  void ExpectDialog(const std::string& text) {
    // The dialogs here wait for the server's answer, so the wait lets the network work between
    // frames, which plain frame stepping does not.
    ASSERT_TRUE(StepNet([] { return DialogWindow::isOpen(); })) << text;
    Step(2);
    EXPECT_EQ(DialogText(), text);
  }
  bool TeamShown() {
    // The opponent's name shows that the answer has arrived. The comma runs the 40 frames for the
    // opening animation only after that and then yields true; a timeout returns false without
    // them.
    return StepNet([this] { return Shown(std::string(kMatching) + "Mover1/WinDragon/Items/Item0/Name"); }) &&
           (Step(40), true);
  }
  // One entry for each request to the endpoint, so the size tells how often it was called, retries
  // included.
  std::vector<std::string> Sent(const std::string& endpoint) const {
    std::vector<std::string> out;
    for (const auto& request : server->requests())
      if (request.endpoint == endpoint) out.push_back(endpoint);
    return out;
  }
  std::string Field(const std::string& endpoint, const std::string& key) const {
    // The last request that carries the key wins. The marker stays if the key was not sent, which
    // keeps that apart from an empty value.
    std::string value = "<none>";
    for (const auto& request : server->requests())
      if (request.endpoint == endpoint)
        for (const auto& [k, v] : request.fields)
          if (k == key) value = v;
    return value;
  }
  static bool InResult() {
    return SceneSystem::instance()->nowChangingScene() || eng::SceneManager::GetActiveScene().name() == "Result";
  }
};

TEST_F(PvPMatchingTest, ATypedIdIsATargetOnlyFromOneTo999999999) {
  OpenTeamScreen(false);
  Go(std::string(kTeam) + "Buttons/DecideButton", "VsQuickMatch");
  EXPECT_EQ(LayoutMisses(), 0);
  Go(std::string(kQuick) + "Mover0/Panel/Buttons/ButtonID", "VsQuickMatch");
  const std::string input = std::string(kQuick) + "Mover1/";
  // The id window opens inside the same layer, so the layer's name cannot tell that it is there;
  // its input field can.
  ASSERT_TRUE(StepUntil([&] { return Shown(input + "InputField"); }));
  Step(40);
  auto* field = Find(input + "InputField")->GetComponent<eng::InputField>();
  for (const char* refused : {"1000000000", "-5", "abc", "0"}) {
    field->text(refused);
    // Setting the text from code does not finish an edit, so the event is raised by hand for the
    // button to follow the new value.
    field->onEndEdit.Invoke(field->text());
    EXPECT_FALSE(Tappable(input + "NextButton")) << refused;
  }
  // Both ends of the range: 999999999 is one below the first refused number, and 1 is one above
  // the refused 0.
  for (const char* accepted : {"999999999", "1"}) {
    field->text(accepted);
    field->onEndEdit.Invoke(field->text());
    EXPECT_TRUE(Tappable(input + "NextButton")) << accepted;
  }
  // Closing the id window goes back to the choice, not to the team.
  ASSERT_TRUE(eng::test::TapOn(input + "CloseButton"));
  ASSERT_TRUE(StepUntil([this] { return Shown(std::string(kQuick) + "Mover0/Panel/Buttons/ButtonHistory"); }));
  Step(40);
  EXPECT_EQ(AreanaLayer(), "VsQuickMatch");
  // With no recent opponents every row is hidden and decide stays off.
  ASSERT_TRUE(eng::test::TapOn(std::string(kQuick) + "Mover0/Panel/Buttons/ButtonHistory"));
  ASSERT_TRUE(StepUntil([this] { return Shown(std::string(kQuick) + "Mover2/NextButton"); }));
  Step(40);
  EXPECT_FALSE(Shown(std::string(kQuick) + "Mover2/Scroll View/Viewport/Content/Item0"));
  EXPECT_FALSE(Tappable(std::string(kQuick) + "Mover2/NextButton"));
  ASSERT_TRUE(eng::test::TapOn(std::string(kQuick) + "Mover2/CloseButton"));
  Step(40);
  // A chosen id goes to the matching screen as the target.
  Go(std::string(kQuick) + "Mover0/Panel/Buttons/ButtonID", "VsQuickMatch");
  // The last id typed above was 1, so the field is filled again before the window's button is
  // pressed.
  field->text("999999999");
  field->onEndEdit.Invoke(field->text());
  Go(input + "NextButton", "VsMatching");
  EXPECT_EQ(state().quickMatchTargetUid, 999999999);
  // No such opponent: retry asks again for the same one, cancel goes back to the choice.
  ExpectDialog(LTX::Areana_PvP_Matching_OpponentNotFound());
  Answer(true);
  ExpectDialog(LTX::Areana_PvP_Matching_OpponentNotFound());
  // The dialog's text is the same both times, so the count of two requests is what proves that
  // retry asked again.
  EXPECT_EQ(Sent("quickmatch").size(), 2u);
  EXPECT_EQ(Field("quickmatch", "opponent"), "999999999");
  EXPECT_EQ(Sent("upload").size(), 1u);  // the upload is not repeated
  Answer(false);
  WaitFor("VsQuickMatch");
}

TEST_F(PvPMatchingTest, ARankMatchShowsTheOpponentRemembersItAndStartsTheTeamBattle) {
  OpenTeamScreen(true);
  Go(std::string(kTeam) + "Buttons/DecideButton", "VsMatching");
  ASSERT_TRUE(TeamShown());
  EXPECT_EQ(LayoutMisses(), 0);
  // The upload gives the player an id, and a matchId other than 0 marks a rank match as open.
  EXPECT_NE(pvp().uid, 0);
  EXPECT_NE(pvp().matchId, 0);
  ASSERT_NE(state().opponent, nullptr);
  const auto memories = PvPMatchData::current();
  ASSERT_FALSE(memories->matchMemories.empty());
  // The new opponent is remembered at the front of the list.
  EXPECT_EQ(memories->matchMemories[0]->userId, state().opponentUid);
  EXPECT_EQ(TextAt(std::string(kMatching) + "Mover1/WinDragon/Items/Item0/Name"),
            state().opponent->dragons[0]->data->name.value_or(""));
  ASSERT_TRUE(eng::test::TapOn(std::string(kMatching) + "Mover1/WinDragon/Buttons/DecideButton"));
  const Battle::BattleCtrl::StartParam& start = Battle::BattleCtrl::startParam();
  EXPECT_TRUE(start._teamBattle);
  EXPECT_FALSE(start._skipResult);
  EXPECT_EQ(start._sceneCaller, Battle::BattleSceneCaller::PvP);
  EXPECT_EQ(start._playerDraonDataArray[0], state().myDragons[0]->data);
  // The third team entry is 0, so this slot takes the dragon being raised instead of a remembered
  // one.
  EXPECT_EQ(start._playerDraonDataArray[2], game->currentDragon);
  EXPECT_EQ(start._enemyDragonDataArray[0], state().opponent->dragons[0]->data);
  EXPECT_EQ(start._enemyRod, state().opponent->rod);
}

TEST_F(PvPMatchingTest, UploadFailuresAskToRetryAfterASecondOrCancel) {
  server->InjectFault("upload", Fault::Http503);
  OpenTeamScreen(false);
  Go(std::string(kTeam) + "Buttons/DecideButton", "VsQuickMatch");
  Go(std::string(kQuick) + "Mover0/Panel/Buttons/ButtonRandom", "VsMatching");
  ExpectDialog(LTX::Areana_PvP_Matching_Maintenance());
  // The next fault is set while the dialog still waits, so the retry that follows meets it. The
  // three failures so come in a fixed order: maintenance, banned, then status 500, which the text
  // shows as H-500.
  server->InjectFault("upload", Fault::Banned);
  Answer(true);
  Step(30);  // half the second's wait: nothing sent again yet
  EXPECT_EQ(Sent("upload").size(), 1u);
  ExpectDialog(LTX::Areana_PvP_Matching_BanUser());
  EXPECT_EQ(Sent("upload").size(), 2u);
  server->InjectFault("upload", Fault::Http500);
  Answer(true);
  ExpectDialog(eng::sys::Format(LTX::Areana_PvP_Matching_FailedUpload(), "H-500"));
  Answer(true);
  // "Random" asks for any opponent.
  ASSERT_TRUE(TeamShown());
  EXPECT_EQ(Field("quickmatch", "opponent"), "0");
  // A quick match leaves matchId at 0, so there is no open match to report later.
  EXPECT_EQ(pvp().matchId, 0);
  ASSERT_TRUE(eng::test::TapOn(std::string(kMatching) + "Mover1/WinDragon/Buttons/DecideButton"));
  EXPECT_TRUE(Battle::BattleCtrl::startParam()._skipResult);
}

TEST_F(PvPMatchingTest, AnOpenRankMatchIsReportedFirstAndLeavingItCountsAsALoss) {
  // A number other than 0 is enough to make the game believe that a rank match is open. The saved
  // outcome beside it is a win.
  pvp().matchId = 77;
  pvp().lastMatchResult = true;
  OpenTeamScreen(true);
  Go(std::string(kTeam) + "Buttons/DecideButton", "VsMatching");
  ExpectDialog(LTX::Areana_PvP_Matching_NotFinishedMatch());
  Answer(true);
  ASSERT_TRUE(StepUntil([] { return InResult(); }));
  // The old match goes to the result scene first, so no new one was asked for.
  EXPECT_TRUE(Sent("rankmatch").empty());
  EXPECT_TRUE(Result::ResultCtrlStartParam::instance()._fromPvP);
  // The saved outcome is handed on as it is: lastMatchResult was true above, so the result opens
  // as a win.
  EXPECT_TRUE(Result::ResultCtrlStartParam::instance()._won);
}

TEST_F(PvPMatchingTest, LeavingAfterTheRankMatchOpenedAsksAndYesGoesToTheResultWithALoss) {
  OpenTeamScreen(true);
  Go(std::string(kTeam) + "Buttons/DecideButton", "VsMatching");
  ASSERT_TRUE(TeamShown());
  // The open match is what makes leaving cost something, so it must exist before the close button
  // is tried.
  ASSERT_NE(pvp().matchId, 0);
  ASSERT_TRUE(eng::test::TapOn(std::string(kMatching) + "CloseButton"));
  ExpectDialog(LTX::Areana_PvP_Matching_ConfirmCancel());
  Answer(false);
  EXPECT_EQ(AreanaLayer(), "VsMatching");
  // The back key must ask the same question as the close button, and after No the match is still
  // there to be left.
  eng::test::PressBack();
  ExpectDialog(LTX::Areana_PvP_Matching_ConfirmCancel());
  Answer(true);
  ASSERT_TRUE(StepUntil([] { return InResult(); }));
  EXPECT_TRUE(Result::ResultCtrlStartParam::instance()._fromPvP);
  // No battle was fought and no win saved, so leaving goes to the result as a loss.
  EXPECT_FALSE(Result::ResultCtrlStartParam::instance()._won);
}

}  // namespace
