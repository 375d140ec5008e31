// The use-map screen frame by frame: share mode lists only found maps not yet shared; a post shares a
// map once (the link and the screenshot reach the outbox, the map becomes usable twice), a cancelled
// or failed one changes nothing; the daily share limit by local day; using a map with the discount;
// discarding the last entry of the last page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "WorldFixture.h"
#include "adventure/URLSchemeUtil.h"
#include "adventure/view/UIWorld_UseMap.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "foundation/VarietyParam.h"
#include "savedata/Inventory.h"
#include "savedata/MapData.h"
#include "savedata/RecordData.h"
#include "savedata/TimeTreasureBoxData.h"
#include "services/MailOutbox.h"
#include "services/SocialPosting.h"

namespace {

using Category = MasterEnum::MapCategory;
using Outcome = SocialPosting::Outcome;

// Opens the use-map layer in one of its two modes, for sharing or for using, and follows a map
// from the list through the confirmation to its effect on the record. Maps are put into the
// inventory before Open. The tests keep pointers to the same objects the screen works on, so
// counts and marks can be read straight from them. Posts go through SocialPosting, whose outcomes
// a test can script in advance.
class UseMapScreenTest : public WorldFixture {
 protected:
  static constexpr const char* kUseMap = "World/UIRoot/UseMap/";

  std::shared_ptr<MapData> Found(Category category = Category::Special) {
    // A cave map is given four ids, with repeats, and the other kinds three.
    auto map = category == Category::Cave ? MapData::CreateByADV(category, MapLevel::Bronze, {1001, 1001, 1001, 1002})
                                          : MapData::CreateByADV(category, MapLevel::Bronze, {1001, 1002, 1003});
    game->inventory->AddMap(map);
    return map;
  }
  World::UIWorld_UseMap* Screen() {
    auto* ctrl = SceneSystem::GetCurrent<World::WorldCtrl>();
    return ctrl ? dynamic_cast<World::UIWorld_UseMap*>(ctrl->uiCtrl()->Get(World::WorldCtrl::UILayer_UseMap)) : nullptr;
  }
  void Open(bool forShare) {
    SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_017), true);
    ASSERT_NE(EnterWorld(), nullptr);
    // Both buttons lead to the same layer; the one tapped decides the mode.
    ASSERT_TRUE(eng::test::TapOn(std::string(kMain) + (forShare ? "Buttons/Share" : "Buttons/Use")));
    ASSERT_TRUE(StepUntil([] { return WorldLayer() == World::WorldCtrl::UILayer_UseMap; }));
    Step(3);
  }
  void SelectRow(int slot) {
    // The slot counts within page 0. Entries on later pages need another way in, as the discard
    // test shows with SetSelectedItem.
    ASSERT_TRUE(eng::test::TapOn(std::string(kUseMap) + "Win/View/Content/0/Item" + std::to_string(slot) + "/Button"))
        << slot;
    Step(2);
  }
  // The same button posts the map in share mode and sets out with it in use mode; both ask for
  // confirmation first.
  void TapUse() {
    ASSERT_TRUE(eng::test::TapOn(std::string(kUseMap) + "UseButton"));
    Step(2);
  }
  static std::string DialogText() {
    if (!DialogWindow::isOpen()) return "";
    for (auto* t : DialogWindow::instance()->gameObject()->GetComponentsInChildren<eng::Text>(true))
      if (t->gameObject()->name() == "MessageText") return t->text();
    return "";
  }
  static int OutboxFiles(const std::string& extension) {
    int n = 0;
    // Iterating over a missing directory would throw, so a folder not yet created counts as zero
    // files.
    if (!std::filesystem::exists(MailOutbox::folder())) return 0;
    for (const auto& e : std::filesystem::directory_iterator(MailOutbox::folder()))
      n += e.path().extension() == extension ? 1 : 0;
    return n;
  }
};

TEST_F(UseMapScreenTest, ShareModeListsOnlyFoundMapsNotYetSharedNewestFirst) {
  const auto older = Found();
  // A received map was not found by the player, and the next one is already shared, so two of the
  // four maps remain to be listed.
  game->inventory->AddMap(MapData::CreateByShare("Recvd1", Category::Special, MapLevel::Bronze, {1001, 1002, 1003}));
  Found()->shared = true;
  const auto newest = Found(Category::Cave);
  Open(true);
  EXPECT_EQ(LayoutMisses(), 0);
  ASSERT_EQ(Screen()->itemNum(), 2);
  // The list runs against the order of adding, and its entries are the inventory's own objects,
  // not copies.
  EXPECT_EQ(Screen()->maps()[0], newest);
  EXPECT_EQ(Screen()->maps()[1], older);
  EXPECT_FALSE(Shown(std::string(kUseMap) + "DiscardButton"));
  EXPECT_TRUE(Shown(std::string(kUseMap) + "TWLogoutButton"));
  EXPECT_FALSE(Shown(std::string(kUseMap) + "Win/EmptyText"));
  // Selecting the newest shows the cave panel and clears its new mark.
  SelectRow(0);
  EXPECT_TRUE(Shown(std::string(kUseMap) + "Win/BG/Cave"));
  EXPECT_FALSE(Shown(std::string(kUseMap) + "Win/BG/Special"));
  EXPECT_FALSE(newest->newMark);
}

TEST_F(UseMapScreenTest, WithOnlyReceivedAndSharedMapsShareModeShowsTheEmptyText) {
  game->inventory->AddMap(MapData::CreateByShare("Recvd1", Category::Special, MapLevel::Bronze, {1001, 1002, 1003}));
  Found()->shared = true;
  Open(true);
  EXPECT_EQ(Screen()->itemNum(), 0);
  EXPECT_TRUE(Shown(std::string(kUseMap) + "Win/EmptyText"));
}

TEST_F(UseMapScreenTest, ASuccessfulPostSharesTheMapOnceWithItsLinkAndScreenshot) {
  const auto map = Found();
  // Starts from a known count, so that the 2 expected after the post shows one use gained.
  map->usableCount = 1;
  Open(true);
  SelectRow(0);
  TapUse();
  EXPECT_NE(DialogText().find(map->MakeName()), std::string::npos);
  Answer(true);
  // Login and post take several frames, so the closing message is waited for.
  ASSERT_TRUE(StepUntil([] { return DialogText() == LTX::World_UseMap_DonePost(); }));
  ASSERT_EQ(SocialPosting::instance().posts().size(), 1u);
  const SocialPosting::Post& post = SocialPosting::instance().posts().front();
  // The link is encoded again here, after the post has changed the map's use count and shared
  // mark, and must still equal the one sent.
  EXPECT_NE(post.text.find(URLSchemeUtil::Encode(*map).value()), std::string::npos);
  EXPECT_EQ(post.imageUri, "file://" + World::UIWorld_UseMap::ScreenShotPath());
  std::ifstream jpeg(World::UIWorld_UseMap::ScreenShotPath(), std::ios::binary);
  ASSERT_TRUE(jpeg.good());
  // FF D8 are the two bytes that open a JPEG file, so the screenshot was written in that format
  // and not merely named so.
  EXPECT_EQ(jpeg.get(), 0xFF);
  EXPECT_EQ(jpeg.get(), 0xD8);
  EXPECT_EQ(OutboxFiles(".txt"), 1);
  EXPECT_EQ(OutboxFiles(".jpg"), 1);
  EXPECT_EQ(map->usableCount, 2);
  EXPECT_TRUE(map->shared);
  // On this list the player's own map is refused when its link comes back through the get-map
  // screen.
  EXPECT_TRUE(game->inventory->_sharedMapBlackList->Contains(*map->UID));
  EXPECT_EQ(game->recordData->mapShareNum, 1);
  EXPECT_EQ(game->mapShareCount, 1);
  // The shared map leaves the list of this mode but stays in the inventory, as the save file shows
  // below.
  EXPECT_EQ(Screen()->itemNum(), 0);
  const auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  ASSERT_NE(saved->inventory->FindMapData(*map->UID), nullptr);
  EXPECT_TRUE(saved->inventory->FindMapData(*map->UID)->shared);
}

TEST_F(UseMapScreenTest, ACancelledOrFailedLoginOrPostLeavesTheMapAndTheCountsAsTheyWere) {
  struct Case {
    const char* what;
    // An empty outcome leaves that step unscripted; in the two post cases the login has to go
    // through by itself for the post to be reached.
    std::optional<Outcome> login;
    std::optional<Outcome> post;
    std::string message;
  };
  const Case cases[] = {
      {"login failed", Outcome::Failure, std::nullopt, eng::sys::Format(LTX::Twitter_LoginFailed(), "Err:401")},
      {"login cancelled", Outcome::Cancel, std::nullopt, LTX::Twitter_CancelPost()},
      {"post cancelled", std::nullopt, Outcome::Cancel, LTX::Twitter_CancelPost()},
      {"post failed", std::nullopt, Outcome::Failure, eng::sys::Format(LTX::Twitter_PostFailed(), "Err:403")},
  };
  const auto map = Found();
  Open(true);
  for (const Case& c : cases) {
    // A login that succeeded in one case would otherwise carry over, and the next case would not
    // pass through the login again.
    SocialPosting::instance().Logout();
    if (c.login) SocialPosting::instance().ScriptNextLogin(*c.login);
    if (c.post) SocialPosting::instance().ScriptNextPost(*c.post);
    SelectRow(0);
    TapUse();
    Answer(true);
    // A cancelled login does not end by itself: the progress dialog stays open until its button is
    // answered. The other cases reach their message unaided.
    if (c.login == Outcome::Cancel) {
      ASSERT_TRUE(StepUntil([] { return DialogText() == LTX::Twitter_Progress(); })) << c.what;
      Answer(true);  // the progress dialog's Cancel
    }
    ASSERT_TRUE(StepUntil([&] { return DialogText() == c.message; })) << c.what;
    Answer(true);
    // One map serves all the cases, so a change left behind by one would also show in those after
    // it.
    EXPECT_FALSE(map->shared) << c.what;
    EXPECT_EQ(map->usableCount, 1) << c.what;
    EXPECT_EQ(game->mapShareCount, 0) << c.what;
    EXPECT_FALSE(game->inventory->_sharedMapBlackList->Contains(*map->UID)) << c.what;
    EXPECT_EQ(Screen()->itemNum(), 1) << c.what;
  }
  EXPECT_TRUE(SocialPosting::instance().posts().empty());
}

TEST_F(UseMapScreenTest, TheDailyShareLimitCountsByLocalDay) {
  Found();
  game->mapShareCount = VarietyParam::instance().MapShareLimitNum;
  // Dates the used-up count to today; with an older date it would be reset and the limit would not
  // be met.
  game->lastMapShareLimitResetDate(GameClock::Now());
  Open(true);
  SelectRow(0);
  TapUse();
  EXPECT_EQ(DialogText(), LTX::World_UseMap_CannotShareReason_Limit());
  Answer(true);
  // Local midnight passes: the count starts again.
  wallClock->Advance(eng::sys::TimeSpan::FromHours(12));
  // The map is still selected, so tapping again is enough to repeat the check against the new day.
  TapUse();
  // The confirmation names the shares left, which is the full limit again.
  EXPECT_NE(DialogText().find(std::to_string(VarietyParam::instance().MapShareLimitNum)), std::string::npos);
  // The count is back at 0 before the dialog is answered: the reset comes with the check, not with
  // a post.
  EXPECT_EQ(game->mapShareCount, 0);
}

TEST_F(UseMapScreenTest, UsingAMapWithThePendingDiscountPaysHalfAndRecordsIt) {
  game->AddMoney(10000, false);
  // Read after the money is added, so the fee below is measured against the true balance.
  const int64_t money = game->GetMoney();
  game->timeTreasureBoxData->mapDiscountable = true;
  const auto map = Found(Category::Cave);
  Open(false);
  SelectRow(0);
  TapUse();
  Answer(true);
  ASSERT_TRUE(StepUntil([] { return SceneSystem::instance()->nowChangingScene(); }));
  // 100 is the halved fee; without the discount this map would cost 200.
  EXPECT_EQ(game->GetMoney(), money - 100);
  // The discount is used up by this one trip, and the destination keeps the fact that it applied.
  EXPECT_FALSE(game->timeTreasureBoxData->mapDiscountable);
  ASSERT_EQ(game->advData->destinations.size(), 1u);
  const auto& dest = *game->advData->destinations.front();
  EXPECT_TRUE(dest.mapDiscountApplied);
  EXPECT_EQ(dest.mapUID, map->UID);
  EXPECT_EQ(dest.takeTime, 30);
  EXPECT_EQ(dest.status, ADVData::DestStatus::Going);
  // Setting out does not remove the map from the inventory.
  EXPECT_NE(game->inventory->FindMapData(*map->UID), nullptr);
}

TEST_F(UseMapScreenTest, DiscardingTheOnlyEntryOfTheLastPageShowsThePageBefore) {
  std::vector<std::shared_ptr<MapData>> maps;
  // Ten maps at nine to a page leave a single entry on the second page, the case under test.
  for (int i = 0; i < 10; ++i) maps.push_back(Found());
  Open(false);
  const int perPage = Screen()->pager().uiItemNumInPage();
  ASSERT_EQ(perPage, 9);
  ASSERT_EQ(Screen()->pager().pageNum(), 2);
  ASSERT_TRUE(eng::test::TapOn(std::string(kUseMap) + "RightArrow"));
  ASSERT_TRUE(StepUntil([this] { return Screen()->pager().pageIndex() == 1; }));
  // Gives the page turn further frames after the index has changed, before the new page is worked
  // on.
  Step(30);
  // The index counts over the whole list, not within the page. With the newest first, 9 is the map
  // added first, hence maps.front() below.
  Screen()->SetSelectedItem(9);
  ASSERT_TRUE(eng::test::TapOn(std::string(kUseMap) + "DiscardButton"));
  Step(2);
  Answer(true);
  EXPECT_EQ(DialogText(), eng::sys::Format(LTX::World_UseMap_DoneDrop(), maps.front()->MakeName()));
  EXPECT_EQ(game->inventory->FindMapData(*maps.front()->UID), nullptr);
  EXPECT_EQ(Screen()->pager().pageNum(), 1);
  // Page index 1 no longer exists with nine maps left, so the screen has to step back to page 0,
  // and the selection is dropped with the entry it pointed to.
  EXPECT_EQ(Screen()->pager().pageIndex(), 0);
  EXPECT_EQ(Screen()->selectedItem(), -1);
}

TEST(UseMapScreenShotTest, TheScreenshotIsScaledDownToAtMost1138AndAHalfPixelsWide) {
  using World::UIWorld_UseMap;
  // Already within the limit of 1138.5, so the size stays as it is.
  EXPECT_EQ(UIWorld_UseMap::ScreenShotSize(1138, 640), std::make_pair(1138, 640));
  // Half of 2277 is 1138.5, cut to 1138; half of 1280 is 640.
  EXPECT_EQ(UIWorld_UseMap::ScreenShotSize(2277, 1280), std::make_pair(1138, 640));
  // The scale is 1138.5 / 1920, about 0.593, so the height is 1080 * 0.593 = 640.4, cut to 640.
  EXPECT_EQ(UIWorld_UseMap::ScreenShotSize(1920, 1080), std::make_pair(1138, 640));
}

}  // namespace
