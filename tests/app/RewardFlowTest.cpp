/*
 * Runs the rewarded advert and event reward coroutines on a small host behaviour and checks dialog
 * text, input lock, money and items at chosen moments. Each test starts a routine, then usually
 * steps the frame clock and answers the open dialog through its click handler; the host's done
 * flag tells that the awaited routine has returned. Settings keys steer the advert service, so
 * they are set before the showing they should affect. The event reward tests build on the same
 * fixture but first replace the reward table.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameUiFixture.h"
#include "app/AdUtility.h"
#include "app/ItemGetDialog.h"
#include "app/UtilityEventReward.h"
#include "app/VideoAdModule.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/MasterEnum/Event.h"
#include "foundation/MasterEnum/Item.h"
#include "foundation/Utility.h"
#include "masterdata/Event.h"
#include "masterdata/EventReward.h"
#include "savedata/Inventory.h"
#include "services/RewardedVideoService.h"
#include "services/Settings.h"
#include "ui/DialogWindow.h"

namespace {

// The flag is not cleared when a routine starts, so a test that runs a second one on the same host
// must reset it first.
class Host : public eng::Behaviour {
 public:
  eng::Routine CoAd(int32_t money, bool withSave) {
    co_await AdUtility::CoShow(money, withSave);
    done = true;
  }
  eng::Routine CoReward(MasterEnum::Event event, int32_t group) {
    co_await Utility::CoGetEventRewardItem(MasterData::Event::Select(event), group);
    done = true;
  }
  bool done = false;
};

class RewardFlowTest : public GameUiTest {
 protected:
  void SetUp() override {
    GameUiTest::SetUp();
    host = eng::GameObject::Create("host")->AddComponent<Host>();
    // One-second adverts let a test look on both sides of the end: unpaid at 0.9 s, paid at 1.1 s.
    Settings::instance().Set("AdSeconds", "1");
    // Tests compare against this balance, so the amount a new game starts with does not matter.
    startMoney = game->GetMoney();
  }
  // Gives an empty string when the text is not found, so the comparison fails with a readable
  // message instead of a null access.
  static std::string DialogText() {
    auto* text = Layout::RequireRecursive<eng::Text>(DialogWindow::instance()->transform(), "MessageText");
    return text ? text->text() : std::string();
  }
  static bool InputOn() { return Utility::IsEventSystemEnabled(); }
  Host* host = nullptr;
  int64_t startMoney = 0;
};

TEST_F(RewardFlowTest, AServiceThatIsNotReadyFailsFiveTriesInTwoAndAHalfSecondsThenAsks) {
  Settings::instance().Set("AdSupported", "false");
  host->StartCoroutine(host->CoAd(300, false));
  // No frame has been stepped yet: the coroutine must open the dialog and lock the input within
  // StartCoroutine.
  EXPECT_EQ(DialogText(), "Getting the video ready…");
  EXPECT_FALSE(InputOn());
  // The series takes 2.5 s, so 2.45 s is just short of its end and the next 0.1 s, at 2.55 s, just
  // past it.
  StepSeconds(2.45);
  EXPECT_EQ(DialogText(), "Getting the video ready…");
  StepSeconds(0.1);
  EXPECT_EQ(DialogText(), "The video could not be played.\nTry again?");
  EXPECT_TRUE(InputOn());
  DialogWindow::instance()->OnClickYes();
  Step();
  EXPECT_FALSE(InputOn());  // a new series
  // Yes bought a whole new series, not one more try, so the wait is again a little over 2.5 s.
  StepSeconds(2.6);
  DialogWindow::instance()->OnClickNo();
  Step();
  EXPECT_TRUE(host->done);
  EXPECT_FALSE(*AdUtility::lastShowAdvertiseGotReward);
  EXPECT_EQ(game->GetMoney(), startMoney);
  EXPECT_EQ(RewardedVideoService::instance().shownCount(), 0);
}

TEST_F(RewardFlowTest, AWatchedAdvertPaysOnceAndShowsTheReward) {
  // A module that is not ready would go through retries, and the timing below would no longer
  // hold.
  ASSERT_TRUE(AdUtility::modules().front()->ready());
  EXPECT_EQ(RewardedVideoService::instance().metaData("privacy").at("mode"), "none");
  host->StartCoroutine(host->CoAd(300, true));
  StepSeconds(0.9);
  EXPECT_FALSE(InputOn());
  EXPECT_EQ(game->GetMoney(), startMoney);
  StepSeconds(0.2);
  // The dialog is still open here: the payment does not wait for its answer.
  EXPECT_EQ(game->GetMoney(), startMoney + 300);
  EXPECT_TRUE(*AdUtility::lastShowAdvertiseGotReward);
  EXPECT_EQ(DialogText(), "Thanks for watching to the end!\nYou received 300G.");
  EXPECT_TRUE(InputOn());
  DialogWindow::instance()->OnClickYes();
  Step();
  EXPECT_TRUE(host->done);
  EXPECT_EQ(RewardedVideoService::instance().shownCount(), 1);
}

// The scene that showed the advert can end under it (an adventure arriving): the input comes back.
TEST_F(RewardFlowTest, AnAdvertWhoseRoutineIsStoppedGivesTheInputBack) {
  host->StartCoroutine(host->CoAd(300, false));
  StepSeconds(0.5);
  ASSERT_FALSE(InputOn());
  host->StopAllCoroutines();
  // Checked without a step in between, so stopping the routine must itself release the input, not
  // a later frame.
  EXPECT_TRUE(InputOn());
  // This passes the advert's end, 0.5 + 1.0 = 1.5 s against 1 s, and still nothing is paid.
  StepSeconds(1.0);
  EXPECT_EQ(game->GetMoney(), startMoney);
}

TEST_F(RewardFlowTest, ASkippedAdvertAsksAtOnceWithoutARetry) {
  Settings::instance().Set("AdOutcome", "Skip");
  host->StartCoroutine(host->CoAd(300, false));
  // A little over one advert's length: the question is already up, and the count of one shows that
  // no second showing was begun.
  StepSeconds(1.1);
  EXPECT_EQ(DialogText(), "The video was not watched to the end,\nso there is no reward.\nWatch it again?");
  EXPECT_EQ(RewardedVideoService::instance().shownCount(), 1);
  // Changed before the answer, so that the showing started by Yes is the one that pays.
  Settings::instance().Set("AdOutcome", "Grant");
  DialogWindow::instance()->OnClickYes();
  StepSeconds(1.2);
  EXPECT_TRUE(*AdUtility::lastShowAdvertiseGotReward);
  EXPECT_EQ(game->GetMoney(), startMoney + 300);
}

TEST_F(RewardFlowTest, AServiceThatNeverAnswersEndsAsFailedTries) {
  Settings::instance().Set("AdOutcome", "Silent");
  // Quarter-second frames keep the long wait to four steps for each simulated second.
  SetFrameDelta(0.25);
  host->StartCoroutine(host->CoAd(300, false));
  // Each try can use up the full no-answer time and then the retry wait; the extra second is slack
  // for frame rounding.
  StepSeconds(AdUtility::kTries * (VideoAdModule::kNoAnswerSeconds + AdUtility::kRetryWaitSeconds) + 1.0);
  EXPECT_EQ(DialogText(), "The video could not be played.\nTry again?");
  EXPECT_EQ(RewardedVideoService::instance().shownCount(), 0);  // nothing ever loaded
  DialogWindow::instance()->OnClickNo();
  Step();
  EXPECT_TRUE(host->done);
  EXPECT_EQ(game->GetMoney(), startMoney);
}

class EventRewardTest : public RewardFlowTest {
 protected:
  void SetUp() override {
    RewardFlowTest::SetUp();
    // Event 11: group 0 an accessory, group 1 gold, group 2 an item.
    eng::AssetStore::instance().Overlay("Data/MasterData/EventReward",
                                        R"({"$type": "MasterData.Table.EventReward_Table",
      "recoards": [
        {"id_": 0, "value_": 0, "event_": 0, "group_": 0, "rate_": 0, "item_": 0, "itemNum_": 0, "gold_": 0, "releaseVer_": 1},
        {"id_": 1, "value_": 1, "event_": 11, "group_": 0, "rate_": 10, "item_": 601, "itemNum_": 1, "gold_": 0, "releaseVer_": 1},
        {"id_": 2, "value_": 2, "event_": 11, "group_": 1, "rate_": 10, "item_": 0, "itemNum_": 0, "gold_": 500, "releaseVer_": 1},
        {"id_": 3, "value_": 3, "event_": 11, "group_": 2, "rate_": 10, "item_": 1, "itemNum_": 2, "gold_": 0, "releaseVer_": 1}],
      "indexTable": {"0": 0, "1": 1, "2": 2, "3": 3}})");
    // Dropping the table in memory makes room for the overlaid one, and Preprocess then prepares
    // it for Select. The assertion below stops the setup if group 0 does not hold its one record.
    MasterData::EventReward::SetTable(nullptr);
    MasterData::MasterDataExtension::Preprocess();
    ASSERT_EQ(MasterData::EventReward::Select(kEvent, 0)->recordList.size(), 1u);
  }
  static constexpr auto kEvent = static_cast<MasterEnum::Event>(11);
};

// Item 601 is the sole record of group 0. Owning it empties the record list of the group itself,
// so the routine finishes without a frame, a dialog or a second copy.
TEST_F(EventRewardTest, AnOwnedAccessoryLeavesItsGroupAndNothingIsPaid) {
  game->inventory->AddItem(static_cast<MasterEnum::Item>(601), 1);
  host->StartCoroutine(host->CoReward(kEvent, 0));
  EXPECT_TRUE(host->done);
  EXPECT_FALSE(ItemGetDialog::instance()->isShown());
  EXPECT_TRUE(MasterData::EventReward::Select(kEvent, 0)->recordList.empty());
  EXPECT_EQ(game->inventory->GetItemNum(static_cast<MasterEnum::Item>(601)), 1);
  host->done = false;
  // The table has groups 0 to 2 for this event, so group 7 is logged as missing and the routine
  // returns at once.
  host->StartCoroutine(host->CoReward(kEvent, 7));
  EXPECT_TRUE(host->done);
  EXPECT_TRUE(log().Contains("group:7 のEventRewardの設定が存在しません"));
}

TEST_F(EventRewardTest, GoldIsPaidBeforeItsDialogAndAnItemAfterItsDialogCloses) {
  host->StartCoroutine(host->CoReward(kEvent, 1));
  // Gold is already in the balance while its dialog is open; OK merely lets the routine finish.
  EXPECT_EQ(game->GetMoney(), startMoney + 500);
  EXPECT_TRUE(ItemGetDialog::instance()->isShown());
  ItemGetDialog::instance()->OnClickOK();
  Step();
  EXPECT_TRUE(host->done);

  host->done = false;
  const auto apple = static_cast<MasterEnum::Item>(1);
  const int32_t apples = game->inventory->GetItemNum(apple);
  host->StartCoroutine(host->CoReward(kEvent, 2));
  EXPECT_EQ(ItemGetDialog::instance()->message(), "You got 2 × Red Apple!");
  // Frames alone must not hand over the item: the count stays put until OK, then rises by the
  // record's itemNum_ of 2.
  Step(3);
  EXPECT_EQ(game->inventory->GetItemNum(apple), apples);
  ItemGetDialog::instance()->OnClickOK();
  Step();
  EXPECT_EQ(game->inventory->GetItemNum(apple), apples + 2);
  EXPECT_TRUE(host->done);
}

}  // namespace
