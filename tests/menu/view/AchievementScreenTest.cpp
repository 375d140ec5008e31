// The header's achievement screen frame by frame: its first opening with the tutorial page, the cells, the
// refusals, paying one level and paying all with one sum, the re-paging and the new mark on closing.
#include <gtest/gtest.h>

#include <string>

#include "app/HeaderUICtrl.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "foundation/LTX.h"
#include "foundation/Utility.h"
#include "garden/view/GardenFixture.h"
#include "masterdata/Achievement.h"
#include "menu/view/UIHeader_Achievement.h"
#include "savedata/AchievementData.h"
#include "savedata/AchievementUtil.h"
#include "savedata/UtilityPlayer.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"
#include "ui/InfiniteScroll.h"

namespace {

using Kind = MasterEnum::AchievementKind;

// Drives the screen through taps and frame steps, and reads it back by object path. Open comes
// first in a test, since the other helpers expect the layer to be there.
class AchievementScreenTest : public GardenFixture {
 protected:
  static constexpr const char* kCanvas = "Header/Achievement/Canvas/";
  static constexpr const char* kWin = "Header/Achievement/Canvas/Win/";

  void Open() {
    ASSERT_NE(EnterGarden(), nullptr);
    ASSERT_TRUE(eng::test::TapOn("Header/Canvas/Mover1/achievement_button"));
    // Waits for the layer and for input to be open to everyone again, since taps are meant for a
    // screen that accepts them.
    ASSERT_TRUE(StepUntil([&] {
      return CurrentLayer() == HeaderUICtrl::UILayer_Achievement &&
             *Utility::eventSystemEnableFlags == Utility::EventSystemSetEnableLayer::Everyone;
    }));
    Step(3);
  }
  // Needs the garden scene with this layer in place, because the result of the cast is
  // dereferenced at once.
  Header::UIHeader_Achievement& screen() {
    auto* layer = SceneSystem::GetCurrent<Garden::GardenCtrl>()->uiCtrl()->Get(HeaderUICtrl::UILayer_Achievement);
    return *dynamic_cast<Header::UIHeader_Achievement*>(layer);
  }
  // The cell on screen that shows the entry at this index of the list.
  std::string Cell(int index) {
    // A page holds four cells, so index 13 is page 13 / 4 = 3 and cell 13 % 4 = 1. The scroll's
    // page object is searched by the page index it shows now, so ask again after paging instead of
    // keeping an old path.
    auto* scroll = Find(std::string(kWin) + "Scroll/Content")->GetComponent<InfiniteScroll>();
    for (const auto& item : scroll->itemList()) {
      if (item.item == nullptr || item.item->index() != index / 4) continue;
      return std::string(kWin) + "Scroll/Content/" + item.go->name() + "/Item" + std::to_string(index % 4) + "/";
    }
    // No object has this path, so a wrong index ends in a failed expectation.
    return "<no page>";
  }
  // A missing object or one without a text gives a marker string, so a failure prints what was
  // read and the test can go on.
  std::string TextAt(const std::string& path) {
    eng::GameObject* go = Find(path);
    auto* text = go ? go->GetComponent<eng::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // A missing object counts as hidden, and so does one whose parent is switched off.
  bool Shown(const std::string& path) {
    eng::GameObject* go = Find(path);
    return go != nullptr && go->activeInHierarchy();
  }
  void Tap(const std::string& path) {
    // The two frames after the tap let the screen react before it is read.
    ASSERT_TRUE(eng::test::TapOn(path));
    Step(2);
  }
  static bool DialogShows(const std::string& message) {
    // Checked before the instance is used. A message matches only as a whole text, not as a part
    // of one.
    if (!DialogWindow::isOpen()) return false;
    bool found = false;
    for (auto* t : DialogWindow::instance()->gameObject()->GetComponentsInChildren<eng::Text>(true))
      found = found || t->text() == message;
    return found;
  }
  void CloseDialog() {
    Answer(true);
    // The dialog takes some frames to go away, and the next tap must not come before that.
    ASSERT_TRUE(StepUntil([] { return !DialogWindow::isOpen(); }));
    Step(2);
  }
};

TEST_F(AchievementScreenTest, OneLevelAtATimeThenAllAtOnceWithOneSum) {
  // 300 is exactly HP's first goal and 200 covers all three item levels. With one level each for
  // ability and special, the test has something for single payment and something for the sum.
  AchievementUtil::SetProgress(Kind::HP, 300);
  AchievementUtil::SetProgress(Kind::ADVGetItem, 200);
  AchievementUtil::SetProgress(Kind::Ability, 1);
  AchievementUtil::SetProgress(Kind::Special, 1);
  // With the flag unset the opening counts as the first one and brings up the tutorial.
  SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_018), false);
  Open();

  // The first opening shows the tutorial page, then the help.
  ASSERT_TRUE(StepUntil([] { return IStoryStage::slot().current()->showingTutorial(); }));
  // The limit of ten pages keeps a tutorial that does not end from looping forever. The check
  // after the loop then fails instead.
  for (int guard = 0; guard < 10 && IStoryStage::slot().current()->showingTutorial(); ++guard) {
    NextPage(InfoMessageWindowType::Tutorial);
    Step(30);
  }
  ASSERT_FALSE(IStoryStage::slot().current()->showingTutorial());
  Step(2);
  EXPECT_EQ(NavigatorText(), LTX::AchievementUI_Help());
  EXPECT_EQ(LayoutMisses(), 0);
  EXPECT_EQ(HeaderUICtrl::instance()->menuWinText(), LTX::AchievementUI_Title());
  // Fifteen kinds at four to a page need four pages. The arrow that would lead off the first page
  // is hidden.
  EXPECT_EQ(TextAt(std::string(kWin) + "PageIndex"), "1/4");
  EXPECT_FALSE(Shown(std::string(kWin) + "LeftArrow"));
  EXPECT_EQ(TextAt(std::string(kCanvas) + "GetButton/Label"), LTX::AchievementUI_GetButton());

  // HP, first in the display order, is reached; POW is not.
  const std::string hp = Cell(0);
  EXPECT_EQ(TextAt(hp + "LevelText"), "1");
  EXPECT_EQ(TextAt(hp + "Explain"), MasterData::Achievement::Select(MasterEnum::Achievement(201))->explain().current);
  EXPECT_EQ(TextAt(hp + "Progress/ProgressText"), "300/300");
  EXPECT_EQ(TextAt(hp + "GoldAmount"), "300G");
  EXPECT_EQ(TextAt(hp + "GoldTitle"), LTX::AchievementUI_GoldTitle());
  EXPECT_TRUE(Shown(hp + "ClearMark"));
  EXPECT_FALSE(Shown(Cell(1) + "ClearMark"));

  // With nothing selected the button only asks for a selection.
  Tap(std::string(kCanvas) + "GetButton");
  EXPECT_EQ(NavigatorText(), LTX::AchievementUI_Select());
  // An unreached cell can be selected, but taking its reward is refused by a hint and no dialog
  // opens.
  Tap(Cell(1) + "Button");
  EXPECT_TRUE(Shown(Cell(1) + "Select"));
  Tap(std::string(kCanvas) + "GetButton");
  EXPECT_EQ(NavigatorText(), LTX::AchievementUI_CantReceive());
  EXPECT_FALSE(DialogWindow::isOpen());

  // Paying HP's first level: one dialog, and the cell moves on to the next level.
  const int64_t money = game->GetMoney();
  Tap(hp + "Button");
  // Only one cell is selected at a time, so choosing HP releases the one before.
  EXPECT_FALSE(Shown(Cell(1) + "Select"));
  Tap(std::string(kCanvas) + "GetButton");
  EXPECT_TRUE(DialogShows(
      eng::sys::Format(LTX::AchievementUI_GetReward(),
                       MasterData::Achievement::Select(MasterEnum::Achievement(201))->explain().current, "300G")));
  CloseDialog();
  EXPECT_EQ(game->GetMoney(), money + 300);
  // The path still fits because the kind keeps its place, and only the level in the cell has
  // changed.
  EXPECT_EQ(TextAt(hp + "LevelText"), "2");
  EXPECT_EQ(TextAt(hp + "Progress/ProgressText"), "300/600");
  // The second level starts at 300, so 300/600 is an empty bar and not a half full one.
  EXPECT_FLOAT_EQ(Find(hp + "Progress/ProgressBar")->GetComponent<eng::Image>()->fillAmount(), 0.f);
  // The selection is dropped after a payment, while the page stays where it was.
  EXPECT_FALSE(Shown(hp + "Select"));
  EXPECT_EQ(TextAt(std::string(kWin) + "PageIndex"), "1/4");

  // The fast-clear cell shows the contract turns instead of a bar.
  Tap(std::string(kWin) + "RightArrow");
  Tap(std::string(kWin) + "RightArrow");
  EXPECT_EQ(TextAt(std::string(kWin) + "PageIndex"), "3/4");
  // Index 8 is the first cell of the third page, reached by the two taps above.
  EXPECT_FALSE(Shown(Cell(8) + "Progress"));
  EXPECT_EQ(TextAt(Cell(8) + "Progress2"), Utility::MakeContractTurnProgressText(dragon()));

  // The last page: paying the ability kind's only level takes it off, and the special kind moves up.
  Tap(std::string(kWin) + "RightArrow");
  EXPECT_EQ(TextAt(std::string(kWin) + "PageIndex"), "4/4");
  EXPECT_FALSE(Shown(std::string(kWin) + "RightArrow"));
  // Index 13 is the second cell on the last page, with the special kind right behind it at 14.
  Tap(Cell(13) + "Button");
  Tap(std::string(kCanvas) + "GetButton");
  CloseDialog();
  // Fourteen entries still need four pages, so the page shown can stay.
  EXPECT_EQ(screen().achievements().size(), 14u);
  EXPECT_EQ(TextAt(std::string(kWin) + "PageIndex"), "4/4");
  EXPECT_EQ(TextAt(Cell(13) + "Explain"),
            MasterData::Achievement::Select(MasterEnum::Achievement(1101))->explain().current);
  EXPECT_FALSE(Shown(Cell(14)));

  // Paying all: the items kind's three levels and the special kind at once, one dialog with the sum.
  const int64_t before = game->GetMoney();
  Tap(std::string(kCanvas) + "AllGetButton");
  // 300 + 600 + 900 for the items and 300 for the special, with a thousands separator in the text.
  // HP stands at 300 of 600 and adds nothing.
  EXPECT_TRUE(DialogShows(eng::sys::Format(LTX::AchievementUI_GetRewardAtOnce(), "2,100G")));
  CloseDialog();
  EXPECT_EQ(game->GetMoney(), before + 300 + 600 + 900 + 300);
  // Two more kinds are gone, and twelve entries fill three pages. The fourth page that was open no
  // longer exists, and the screen goes back to the first.
  EXPECT_EQ(screen().achievements().size(), 12u);
  EXPECT_EQ(TextAt(std::string(kWin) + "PageIndex"), "1/3");
  Tap(std::string(kCanvas) + "AllGetButton");
  EXPECT_EQ(NavigatorText(), LTX::AchievementUI_NoAchieved());
  EXPECT_FALSE(DialogWindow::isOpen());

  // Closing with nothing left to claim clears the new mark.
  game->achievementData->newMark = true;
  // The mark was set by hand just before, so that closing has something to clear.
  Tap(std::string(kWin) + "CloseButton");
  ASSERT_TRUE(StepUntil([&] { return CurrentLayer() == "Default"; }));
  EXPECT_FALSE(game->achievementData->newMark);
  EXPECT_TRUE(HeaderUICtrl::instance()->buttonsShown());
}

TEST_F(AchievementScreenTest, WithEveryKindPaidOutTheListIsEmptyAndBothButtonsOnlyRefuse) {
  // Marks all levels as received, not just the first ones, or the next level of a kind would be
  // listed. The None row is no achievement and is passed over.
  for (const auto& row : MasterData::Achievement::recoards()) {
    if (row.kind() != Kind::None) game->achievementData->GetProgress(row.id())->received = true;
  }
  // With the flag set no tutorial comes up, and the buttons can be tapped right after opening.
  SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_018), true);
  Open();
  EXPECT_TRUE(screen().achievements().empty());
  EXPECT_EQ(screen().pageNum(), 0);
  // An empty list has page count 0, but the label still reads 1/1.
  EXPECT_EQ(TextAt(std::string(kWin) + "PageIndex"), "1/1");
  EXPECT_FALSE(Shown(std::string(kWin) + "RightArrow"));
  const int64_t money = game->GetMoney();
  for (const char* button : {"GetButton", "AllGetButton"}) {
    Tap(std::string(kCanvas) + button);
    EXPECT_FALSE(DialogWindow::isOpen()) << button;
  }
  // The button for all was tapped last, so it is its hint that is read here.
  EXPECT_EQ(NavigatorText(), LTX::AchievementUI_NoAchieved());
  EXPECT_EQ(game->GetMoney(), money);
}

}  // namespace
