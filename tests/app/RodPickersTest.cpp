// The rod pickers: opened on a team rod as the PvP team screen opens it, and through the rod smith's drop
// choice.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PickerFixture.h"
#include "app/AppCoroutine.h"
#include "app/UIDropRodSelect.h"
#include "app/UIRodSelect.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Text.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "masterdata/Rod.h"
#include "savedata/BreederData.h"
#include "savedata/Inventory.h"
#include "story/EventContextRodSmith.h"
#include "story/view/EventStage.h"
#include "ui/DialogWindowWithIcon.h"

namespace {

using RodPtr = std::shared_ptr<Inventory::Rod>;

// The rod smith's hand-over of an ultimate rod beyond the limit: the drop picker, then the choice applied.
eng::Routine CoAddNewRod(RodPtr newRod) {
  // The stage, list and index live in the coroutine frame, so they outlast the suspension in the
  // picker, which writes its choice into index. The rod is taken by value for the same reason.
  EventStage stage;
  const auto list = EventContextRodSmith::MakeDropList(newRod);
  int32_t index = 0;
  co_await stage.CoChooseDropRod(list, index);
  // Index 0 stands for the new rod and higher ones for owned ultimate rods. The save comes after
  // the change so that a reload sees the chosen equipment.
  EventContextRodSmith::ApplyDrop(list, index);
  GameData::Save();
}
constexpr const char* kRodPicker = "UIRodSelect/Canvas/Mover/Win0/";
constexpr const char* kDropPicker = "UIDropRodSelect/Canvas/Mover/Win0/";

class RodPickersTest : public PickerFixture {
 protected:
  Inventory& inventory() { return *game->inventory; }
  // Steps one frame after the tap so the picker can react to it. A failed assertion leaves just
  // this helper, and its message names the path.
  void TapPath(const std::string& path) {
    ASSERT_TRUE(eng::test::TapOn(path)) << path;
    Step();
  }
  // The object has to exist even when hidden, as the result of Find is used directly. A hidden
  // parent also counts as not shown.
  bool Shown(const std::string& path) { return Find(path)->activeInHierarchy(); }
};

TEST_F(RodPickersTest, TheTeamRodStartsSelectedWithItsMarkAndTheChoiceComesBack) {
  // The inventory starts with rod 1, so its list becomes 1, 2, 3, 4, 9998 and index 1 is rod 2.
  for (int32_t id : {2, 3, 4}) inventory().AddRod(static_cast<MasterEnum::Rod>(id));
  inventory().AddRod(Inventory::CreateUltimateRod(static_cast<MasterEnum::Rod>(9998)));
  const RodPtr team = inventory()._rodList[1];  // the Iron Rod
  UIRodSelect& picker = *UIRodSelect::instance();
  picker.Open(team);
  Step(30);
  ASSERT_TRUE(picker.isShown());
  EXPECT_EQ(LayoutMisses(), 0);
  // Every owned rod, in shop order: 1 and 9998 (order 0), 3 (1), 2 (2), 4 (3).
  ASSERT_EQ(picker.rods().size(), 5u);
  // Shop order gives 1, 9998, 3, 2, 4, which moves the team rod from inventory index 1 to picker
  // entry 3.
  EXPECT_EQ(picker.rods()[3], team);
  EXPECT_EQ(picker.selectedItem(), 3);
  // Entry 3 is still on page 0 and five rods need two pages, so a page holds four.
  EXPECT_EQ(picker.pageNum(), 2);
  EXPECT_TRUE(Shown(std::string(kRodPicker) + "Scroll/Content/0/Item3/NewMark"));
  EXPECT_EQ(Find(std::string(kRodPicker) + "Scroll/Content/0/Item3/NewMark/Text")->GetComponent<eng::Text>()->text(),
            LTX::Event_RodSmith_EquipMark());
  EXPECT_FALSE(Shown(std::string(kRodPicker) + "Scroll/Content/0/Item0/NewMark"));
  EXPECT_EQ(picker.result(), UIRodSelect::Result::None);

  // Entry 2 in shop order is rod 3, which also happens to sit at index 2 of the inventory.
  TapPath(std::string(kRodPicker) + "Scroll/Content/0/Item2/Button");
  EXPECT_EQ(picker.selectedItem(), 2);
  TapPath("UIRodSelect/Canvas/Mover/NextButton");
  Step();
  EXPECT_EQ(picker.result(), UIRodSelect::Result::Decide);
  EXPECT_FALSE(picker.isShown());
  EXPECT_EQ(picker.selectedRodData(), inventory()._rodList[2]);  // the Flame Rod
}

TEST_F(RodPickersTest, TheBackKeyCancels) {
  UIRodSelect::instance()->Open(inventory()._rodList[0]);
  Step(30);
  eng::test::PressBack();
  Step();
  EXPECT_EQ(UIRodSelect::instance()->result(), UIRodSelect::Result::Cancel);
  EXPECT_FALSE(UIRodSelect::instance()->isShown());
  // A rod not among the entries selects nothing.
  UIRodSelect::instance()->Open(Inventory::CreateRod(static_cast<MasterEnum::Rod>(2)));
  // The inventory holds just its starting rod here, and the created one was not added to it. The
  // selection is therefore -1, and the selected rod is an empty pointer rather than a stale one.
  Step(2);
  EXPECT_EQ(UIRodSelect::instance()->selectedItem(), -1);
  EXPECT_FALSE(UIRodSelect::instance()->selectedRodData());
}

// Starts each test with the drop picker open and its coroutine waiting for a decision. Slot 0 is
// the new rod; slot n is the owned ultimate rod at inventory index n, because the starting rod
// takes index 0.
class DropRodTest : public RodPickersTest {
 protected:
  // The limit of ultimate rods held, the second of them equipped.
  void SetUp() override {
    RodPickersTest::SetUp();
    for (int32_t i = 0; i < AppConst::UltimateRodNumLimit; ++i) {
      inventory().AddRod(Inventory::CreateUltimateRod(static_cast<MasterEnum::Rod>(9998)));
    }
    // Index 0 is the starting rod, so index 2 is the second ultimate rod and will appear in slot
    // 2.
    equiped = inventory()._rodList[2];
    game->breederData->EquipRod(equiped);
    newRod = Inventory::CreateUltimateRod(static_cast<MasterEnum::Rod>(9999));
    // Copies the pointers, so a later comparison checks the identity and order of the rods, not
    // just their kinds.
    before = inventory()._rodList;
    AppCoroutine::Run(CoAddNewRod(newRod));
    Step(30);  // the open animation
    ASSERT_TRUE(UIDropRodSelect::instance()->isShown());
  }
  // Goes through the whole decision: pick a slot, press Next, let the confirmation open for 30
  // frames, then answer it. With confirm false the picker stays open, so it can be called again.
  void Choose(int32_t slot, bool confirm) {
    TapPath(std::string(kDropPicker) + "Items/Item" + std::to_string(slot) + "/Button");
    TapPath(std::string(kDropPicker) + "NextButton");
    Step(30);
    ASSERT_TRUE(DialogWindowWithIcon::isOpen());
    TapPath(std::string("DialogWindowWithIcon/Canvas/Win/") + (confirm ? "YesButton" : "NoButton"));
    Step(2);
  }
  RodPtr equiped;
  RodPtr newRod;
  std::vector<RodPtr> before;
};

TEST_F(DropRodTest, TheNewRodFirstThenTheOwnedUltimateRodsWithTheEquippedMark) {
  EXPECT_EQ(LayoutMisses(), 0);
  const auto& slots = UIDropRodSelect::instance()->uiItems();
  EXPECT_EQ(slots[0]._newMarkText->text(), LTX::Event_RodSmith_NewMark());
  // The equipped mark uses the same mark object as the new-rod mark; the text tells them apart.
  EXPECT_TRUE(slots[2]._newMark->activeSelf());
  EXPECT_EQ(slots[2]._newMarkText->text(), LTX::Event_RodSmith_EquipMark());
  EXPECT_FALSE(slots[1]._newMark->activeSelf());
  // The new rod and the limit of owned ones fill slots 0 to the limit, so the next slot is the
  // first unused one.
  EXPECT_FALSE(slots[AppConst::UltimateRodNumLimit + 1]._root->activeSelf());
  // The back key asks to quit instead of cancelling.
  eng::test::PressBack();
  Step();
  EXPECT_TRUE(DialogWindow::isOpen());
  Answer(false);
  EXPECT_TRUE(UIDropRodSelect::instance()->isShown());
}

TEST_F(DropRodTest, NoKeepsThePickerOpenAndGivingUpTheNewRodChangesNothing) {
  Choose(0, false);
  EXPECT_TRUE(UIDropRodSelect::instance()->isShown());
  EXPECT_EQ(UIDropRodSelect::instance()->selectedIndex(), 0);
  // None keeps the coroutine waiting: a refused confirmation must not count as a decision, though
  // the slot stays selected.
  EXPECT_EQ(UIDropRodSelect::instance()->result(), UIDropRodSelect::Result::None);
  Choose(0, true);
  EXPECT_EQ(UIDropRodSelect::instance()->result(), UIDropRodSelect::Result::Decide);
  EXPECT_FALSE(UIDropRodSelect::instance()->isShown());
  // Choosing slot 0 gives up the new rod, so both the list and the equipment must hold the very
  // same pointers as before.
  EXPECT_EQ(inventory()._rodList, before);
  EXPECT_EQ(game->breederData->equipRod, equiped);
}

TEST_F(DropRodTest, GivingUpTheEquippedRodPutsTheNewOneInItsPlaceAndInTheEquipment) {
  Choose(2, true);
  // The new rod takes over the index of the old one instead of being appended, which keeps the
  // count and equipRodIndex valid.
  EXPECT_EQ(inventory()._rodList[2], newRod);
  EXPECT_EQ(inventory().RodNum(), static_cast<int32_t>(before.size()));
  EXPECT_EQ(game->breederData->equipRod, newRod);
  EXPECT_EQ(game->breederData->equipRodIndex, 2);
  // Loads what the coroutine saved after the drop, to show that the changed equipment reached the
  // save and not just memory.
  ASSERT_EQ(GameDataManager::instance()->LoadGameDataStep(), std::nullopt);
  EXPECT_EQ(GameData::current()->breederData->equipRod->ID, static_cast<MasterEnum::Rod>(9999));
}

}  // namespace
