// The breeder screen: skill cells by level, learning and raising with skill points through the
// confirmation, and what reaches the save.
#include <gtest/gtest.h>

#include <string>

#include "GardenFixture.h"
#include "app/SceneSystem.h"
#include "app/UICtrl.h"
#include "engine/sys/Format.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Text.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "garden/view/BreederSkillDialog.h"
#include "garden/view/GardenCtrl.h"
#include "garden/view/UIGarden_Breeder.h"
#include "masterdata/BSkill.h"
#include "savedata/BreederData.h"
#include "ui/UIButton.h"

namespace {

using Garden::BreederSkillDialog;
using Garden::UIGarden_Breeder;
using Kind = MasterEnum::BSkillKind;
constexpr const char* kScreen = "Garden/UIRoot/Breeder/Mover/";
constexpr auto kHPLore = static_cast<Kind>(1);   // three levels, the first free
constexpr auto kAimLore = static_cast<Kind>(3);  // one level

class BreederScreenTest : public GardenFixture {
 protected:
  // Sets the points before the garden is entered, so the screen opens on them. The consumable flag
  // is raised here on purpose: the first test then checks that opening the screen has put it down
  // again.
  void Open(int32_t skillPoints) {
    game->breederData->skillPoint = skillPoints;
    game->breederData->skillPointConsumable = true;
    ASSERT_NE(EnterGarden(), nullptr);
    ASSERT_TRUE(eng::test::TapOn("Garden/UIRoot/Default/MoverR/breeder_button"));
    ASSERT_TRUE(StepUntil([&] { return screen() != nullptr && screen()->doneOpen(); }));
    EXPECT_EQ(LayoutMisses(), 0);
  }
  // Looks the layer up afresh on each call and gives null while there is no garden or another
  // layer is current. That makes it usable as a wait condition in Open and as a check that the
  // screen is still there.
  UIGarden_Breeder* screen() {
    auto* ctrl = SceneSystem::GetCurrent<Garden::GardenCtrl>();
    return ctrl ? dynamic_cast<UIGarden_Breeder*>(ctrl->uiCtrl()->currentLayer()) : nullptr;
  }
  // The cell showing that kind, with its grid index.
  int32_t CellOf(Kind kind) {
    // The index found here is also the number in the cell's node name, which Select relies on when
    // it builds the path "Item" plus index. A kind without a cell gives -1, so callers that index
    // items() with the result need a kind that is on the screen.
    const auto& items = screen()->items();
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i]->BSkillKind() == kind) return static_cast<int32_t>(i);
    }
    return -1;
  }
  void Select(Kind kind) {
    ASSERT_TRUE(eng::test::TapOn(kScreen + std::string("Win/Items/Item") + std::to_string(CellOf(kind))));
    Step();
  }
  // Needs a selected cell whose button can be pressed. It stops with the confirmation open, and
  // the caller then answers it by button or back key.
  void Decide() {
    ASSERT_TRUE(eng::test::TapOn(kScreen + std::string("DecideButton")));
    Step(2);
    ASSERT_TRUE(Find("Garden/BreederSkillDialog/Canvas")->activeSelf());
  }
  std::string DialogText(const char* child) {
    return Find(std::string("Garden/BreederSkillDialog/Canvas/Mover/") + child)->GetComponent<eng::Text>()->text();
  }
  BreederData& breeder() { return *game->breederData; }
};

// Follows the points through two raises: 5 at the start, 2 paid for Lv.2 leaves 3, and 3 paid for
// Lv.3 leaves 0.
TEST_F(BreederScreenTest, AFreeFirstLevelIsRaisedWithPointsAfterTheConfirmation) {
  Open(5);
  EXPECT_FALSE(breeder().skillPointConsumable);
  // The reference is kept across both raises, so the later checks also show that the screen
  // refreshes this same cell instead of building a new one.
  const UIGarden_Breeder::UIItem& hp = *screen()->items()[static_cast<size_t>(CellOf(kHPLore))];
  EXPECT_EQ(hp.lvText()->text(), "Lv.1");
  EXPECT_EQ(hp.skillPoint(), 2);
  // The fade is lit while the points cover the next level: here 5 are held and 2 are needed.
  EXPECT_TRUE(hp.fadeImage()->activeSelf());

  Select(kHPLore);
  ASSERT_TRUE(screen()->decideButton().IsActive());
  EXPECT_TRUE(screen()->decideButton().button()->IsInteractable());
  // No, and then the back key, change nothing.
  Decide();
  // SP1 shows the points before the raise and SP2 those left after it, 5 - 2 = 3. Nothing is spent
  // until Yes.
  EXPECT_EQ(DialogText("SP1"), "5");
  EXPECT_EQ(DialogText("SP2"), "3");
  ASSERT_TRUE(eng::test::TapOn("Garden/BreederSkillDialog/Canvas/Mover/NoButton"));
  Step(2);
  Decide();
  eng::test::PressBack();
  Step(2);
  EXPECT_FALSE(Find("Garden/BreederSkillDialog/Canvas")->activeSelf());
  EXPECT_NE(screen(), nullptr);  // the back key went to the question, not the screen
  EXPECT_EQ(breeder().GetSkillLevel(kHPLore), 1);
  EXPECT_EQ(breeder().skillPoint, 5);

  Decide();
  ASSERT_TRUE(eng::test::TapOn("Garden/BreederSkillDialog/Canvas/Mover/YesButton"));
  Step(2);
  EXPECT_EQ(breeder().GetSkillLevel(kHPLore), 2);
  EXPECT_EQ(breeder().skillPoint, 3);
  EXPECT_EQ(hp.lvText()->text(), "Lv.2");
  EXPECT_EQ(hp.skillPoint(), 3);
  EXPECT_TRUE(hp.fadeImage()->activeSelf());  // 3 points pay the next level
  EXPECT_EQ(screen()->selectedItem(), &hp);

  // Lv.3 spends the rest: the cell is at its top and every fade goes out with the points.
  Decide();
  ASSERT_TRUE(eng::test::TapOn("Garden/BreederSkillDialog/Canvas/Mover/YesButton"));
  Step(2);
  EXPECT_EQ(breeder().skillPoint, 0);
  EXPECT_EQ(hp.lvText()->text(), "<color=" + AppConst::ColorCodePaleRed() + ">Lv.MAX</color>");
  EXPECT_FALSE(screen()->decideButton().IsActive());
  for (const auto& cell : screen()->items()) EXPECT_FALSE(cell->fadeImage()->activeSelf());

  // Loads the record back from the save, so the last checks go through GameData::current() and
  // prove that level and points were written, not just changed in memory.
  ASSERT_EQ(GameDataManager::instance()->LoadGameDataStep(), std::nullopt);
  EXPECT_EQ(GameData::current()->breederData->GetSkillLevel(kHPLore), 3);
  EXPECT_EQ(GameData::current()->breederData->skillPoint, 0);
}

// Separates two states of the button: at the top level it is not active at all, while with too few
// points (1 held, 2 needed) it stays active but cannot be pressed.
TEST_F(BreederScreenTest, ASingleLevelKindShowsMaxAndShortPointsGreyTheButton) {
  Open(1);
  Select(kAimLore);
  EXPECT_EQ(screen()->items()[static_cast<size_t>(CellOf(kAimLore))]->lvText()->text(),
            "<color=" + AppConst::ColorCodePaleRed() + ">Lv.MAX</color>");
  EXPECT_FALSE(screen()->decideButton().IsActive());
  Select(kHPLore);
  ASSERT_TRUE(screen()->decideButton().IsActive());
  EXPECT_FALSE(screen()->decideButton().button()->IsInteractable());
}

TEST_F(BreederScreenTest, AnUnlearnedKindIsLearnedAtItsFirstLevel) {
  // A kind without an entry in this map counts as unlearned. The entry is removed before Open so
  // that the cell is built in that state, with an empty level text.
  breeder().skillLevelByID.erase(kHPLore);
  Open(0);
  const UIGarden_Breeder::UIItem& hp = *screen()->items()[static_cast<size_t>(CellOf(kHPLore))];
  EXPECT_FALSE(hp.isLearned());
  EXPECT_EQ(hp.lvText()->text(), "");
  Select(kHPLore);
  // The dialog opens with 0 points because the first level of this kind costs nothing.
  Decide();
  EXPECT_EQ(DialogText("Message"),
            eng::sys::Format(LTX::Garden_BreederSkillDialog_LeanConfirm(), hp.mstBSkill()->title().current));
  ASSERT_TRUE(eng::test::TapOn("Garden/BreederSkillDialog/Canvas/Mover/YesButton"));
  Step(2);
  EXPECT_TRUE(breeder().IsSkillLearned(kHPLore));
  EXPECT_EQ(breeder().GetSkillLevel(kHPLore), 1);
  EXPECT_EQ(hp.lvText()->text(), "Lv.1");
}

}  // namespace
