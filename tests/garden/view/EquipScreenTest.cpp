// The equipment screen: rods in shop order with the equipped mark, accessories worn per look, paging,
// new marks and what reaches the save.
#include <gtest/gtest.h>

#include <string>

#include "GardenFixture.h"
#include "app/SceneSystem.h"
#include "app/UICtrl.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "garden/view/GardenCtrl.h"
#include "garden/view/UIGarden_Equip.h"
#include "garden/view/UIGarden_EquipProduct.h"
#include "masterdata/Accessory.h"
#include "savedata/BreederData.h"
#include "savedata/Inventory.h"

namespace {

using Garden::UIGarden_Equip;
using Tab = UIGarden_Equip::TabKind;
constexpr const char* kScreen = "Garden/UIRoot/Equip/";

class EquipScreenTest : public GardenFixture {
 protected:
  void Open() {
    ASSERT_NE(EnterGarden(), nullptr);
    ASSERT_TRUE(eng::test::TapOn("Garden/UIRoot/Default/MoverR/equ_button"));
    ASSERT_TRUE(StepUntil([&] { return screen() != nullptr && screen()->doneOpen(); }));
    EXPECT_EQ(LayoutMisses(), 0);
  }
  UIGarden_Equip* screen() {
    auto* ctrl = SceneSystem::GetCurrent<Garden::GardenCtrl>();
    return ctrl ? dynamic_cast<UIGarden_Equip*>(ctrl->uiCtrl()->currentLayer()) : nullptr;
  }
  std::string TextAt(const std::string& path) { return Find(kScreen + path)->GetComponent<eng::Text>()->text(); }
  bool Shown(const std::string& path) { return Find(kScreen + path)->activeInHierarchy(); }
  // Cell k of the page node showing page 0 (the first recycled node).
  void TapCell(int32_t k, int32_t node = 0) {
    ASSERT_TRUE(eng::test::TapOn(kScreen + std::string("Mover/Win/Scroll/Content/") + std::to_string(node) + "/Item" +
                                 std::to_string(k) + "/Button"));
    Step();
  }
  bool Marked(int32_t k) { return Shown("Mover/Win/Scroll/Content/0/Item" + std::to_string(k) + "/EMark"); }
  void Tap(const std::string& path) {
    ASSERT_TRUE(eng::test::TapOn(kScreen + path));
    Step();
  }
  BreederData& breeder() { return *game->breederData; }
};

TEST_F(EquipScreenTest, RodsFollowTheShopOrderAndTheEquippedMarkMovesWithTheRod) {
  // Owned as 1, 2, 3, 4; the shop orders them 1, 3, 2, 4.
  for (int32_t id : {2, 3, 4}) game->inventory->AddRod(static_cast<MasterEnum::Rod>(id));
  game->inventory->_rodList[0]->newMark = false;
  Open();
  UIGarden_Equip& s = *screen();
  ASSERT_EQ(s.currentTabProducts().size(), 4u);
  auto rodAt = [&s](size_t i) {
    return static_cast<const UIGarden_Equip::ProductRod&>(*s.currentTabProducts()[i]).rodData()->ID;
  };
  EXPECT_EQ(rodAt(1), static_cast<MasterEnum::Rod>(3));
  EXPECT_EQ(rodAt(2), static_cast<MasterEnum::Rod>(2));
  EXPECT_EQ(s.equipedRodIndex(), 0);
  EXPECT_TRUE(Marked(0));
  EXPECT_EQ(s.newItemNum(Tab::Rod), 3);
  EXPECT_TRUE(Shown("Tabs/Tab0/NewMark"));

  // Selecting clears a new mark; equipping moves the mark from the first cell to the selected one.
  TapCell(2);
  EXPECT_EQ(s.selectedItem(), 2);
  EXPECT_EQ(s.newItemNum(Tab::Rod), 2);
  EXPECT_FALSE(game->inventory->_rodList[1]->newMark);
  Tap("Mover/EquipButton");
  EXPECT_FALSE(Marked(0));
  EXPECT_TRUE(Marked(2));
  EXPECT_EQ(breeder().equipRod, game->inventory->_rodList[1]);
  EXPECT_EQ(breeder().equipRodIndex, 1);
  // Again on the equipped rod: only a message.
  Tap("Mover/EquipButton");
  EXPECT_TRUE(Marked(2));

  // The tab's mark goes out with the last new rod.
  TapCell(1);
  TapCell(3);
  EXPECT_EQ(s.newItemNum(Tab::Rod), 0);
  EXPECT_FALSE(Shown("Tabs/Tab0/NewMark"));

  // The equipped rod was saved at once.
  ASSERT_EQ(GameDataManager::instance()->LoadGameDataStep(), std::nullopt);
  EXPECT_EQ(GameData::current()->breederData->equipRodIndex, 1);
  EXPECT_EQ(GameData::current()->breederData->equipRod->ID, static_cast<MasterEnum::Rod>(2));
}

TEST_F(EquipScreenTest, NoAccessoriesShowTheEmptyTextOnePageAndNoArrows) {
  Open();
  Tap("Tabs/Tab1");
  EXPECT_EQ(screen()->tabKind(), Tab::Accessory);
  EXPECT_TRUE(Shown("Mover/EmptyText"));
  EXPECT_EQ(TextAt("Mover/EmptyText"), LTX::Common_EmptyList());
  EXPECT_EQ(TextAt("Mover/Win/PageIndex"), "1/1");
  EXPECT_FALSE(Shown("Mover/LeftArrow"));
  EXPECT_FALSE(Shown("Mover/RightArrow"));
  EXPECT_FALSE(Shown("Mover/EquipButton"));
  EXPECT_TRUE(Shown("Mover/BoyButton"));
}

TEST_F(EquipScreenTest, AnAccessoryMovesBetweenLooksAndReplacesWhatSitsAtItsPosition) {
  // Ribbon (head), Cape (body), Lantern (side), Scarf (body), Satchel (side): two pages of four.
  for (int32_t id : {601, 602, 603, 604, 605}) game->inventory->AddItem(static_cast<MasterEnum::Item>(id), 1);
  breeder().EquipAcceBoy(static_cast<MasterEnum::Accessory>(2), 1);  // the boy wears the cape
  Open();
  Tap("Tabs/Tab1");
  UIGarden_Equip& s = *screen();
  EXPECT_EQ(s.pageNum(), 2);
  EXPECT_EQ(TextAt("Mover/Win/PageIndex"), "1/2");
  EXPECT_TRUE(Shown("Mover/RightArrow"));
  EXPECT_EQ(s.equipedAcceIndex(Sex::Male, 1), 1);
  EXPECT_TRUE(Marked(1));

  // The cape, put on the girl, leaves the boy; a second tap takes it off.
  TapCell(1);
  Tap("Mover/GirlButton");
  EXPECT_FALSE(breeder().IsEquipedAcce(Sex::Male, static_cast<MasterEnum::Accessory>(2)));
  EXPECT_TRUE(breeder().IsEquipedAcce(Sex::Female, static_cast<MasterEnum::Accessory>(2)));
  EXPECT_EQ(s.equipedAcceIndex(Sex::Male, 1), -1);
  EXPECT_EQ(s.equipedAcceIndex(Sex::Female, 1), 1);
  EXPECT_TRUE(Marked(1));
  Tap("Mover/GirlButton");
  EXPECT_FALSE(breeder().IsEquipedAcce(Sex::Female, static_cast<MasterEnum::Accessory>(2)));
  EXPECT_FALSE(Marked(1));

  // Cape then scarf on the boy: the scarf (body too) replaces the cape and the cape's cell loses its mark.
  Tap("Mover/BoyButton");
  TapCell(3);
  Tap("Mover/BoyButton");
  EXPECT_EQ(breeder().boyEquipAcces[1], static_cast<MasterEnum::Accessory>(4));
  EXPECT_EQ(s.equipedAcceIndex(Sex::Male, 1), 3);
  EXPECT_FALSE(Marked(1));
  EXPECT_TRUE(Marked(3));

  // The second page holds the satchel alone.
  Tap("Mover/RightArrow");
  EXPECT_EQ(s.pageIndex(), 1);
  EXPECT_EQ(TextAt("Mover/Win/PageIndex"), "2/2");
  EXPECT_FALSE(Shown("Mover/RightArrow"));
  EXPECT_TRUE(Shown("Mover/LeftArrow"));

  ASSERT_EQ(GameDataManager::instance()->LoadGameDataStep(), std::nullopt);
  EXPECT_EQ(GameData::current()->breederData->boyEquipAcces[1], static_cast<MasterEnum::Accessory>(4));
  EXPECT_EQ(GameData::current()->breederData->girlEquipAcces[1], MasterEnum::Accessory{});
}

}  // namespace
