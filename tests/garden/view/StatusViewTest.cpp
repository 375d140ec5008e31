// The status comment and the dragon status view in garden and album mode.
#include <gtest/gtest.h>

#include <string>

#include "GardenFixture.h"
#include "app/InfoMessageUICtrl.h"
#include "app/UIModule_StatusView.h"
#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/sys/TimeSpan.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "garden/StCommentUtil.h"
#include "masterdata/MasterDataFixture.h"
#include "masterdata/StComment.h"
#include "ui/UIButton.h"

namespace {

using Garden::StCommentUtil;

// The two tests about achieving comments use neither the layer nor the view. The others call
// MakeLayer first and hand its result to OnInitialize, since TextAt and Shown both dereference
// `layer`.
class StatusViewTest : public GardenFixture {
 protected:
  // Keeps the root in `layer` but returns its "Mover" child, the node the view is initialised on.
  // That is why TextAt and Shown put "Mover/" before each path.
  eng::Transform* MakeLayer() {
    auto* doc = eng::Resources::Load<eng::GameObject>("Layouts/Garden/Status");
    EXPECT_NE(doc, nullptr);
    layer = eng::Instantiate(doc);
    return layer->transform()->Find("Mover");
  }
  std::string TextAt(const char* path) {
    eng::Transform* t = layer->transform()->Find(std::string("Mover/") + path);
    return t ? t->gameObject()->GetComponent<eng::Text>()->text() : "<none>";
  }
  // Reads the node's own flag, not its parents': a child of a hidden page can still count as
  // shown. A missing node counts as not shown.
  bool Shown(const char* path) {
    eng::Transform* t = layer->transform()->Find(std::string("Mover/") + path);
    return t != nullptr && t->gameObject()->activeSelf();
  }
  // Rebuilds the lowest and highest status the way the rule ranks them, then asks about a single
  // comment row by its id.
  bool Achieved(int id) {
    const auto* row = MasterData::StComment::Select(static_cast<MasterEnum::StComment>(id));
    const auto values = dragon().GetStatusValues();
    std::array<int32_t, 6> compared = values;
    // Only HP, at index 0, is scaled, and only in the copy. Unscaled, the 9999 set below would
    // stand far above the 1999 of the other five and never tie with them.
    compared[0] = static_cast<int32_t>(static_cast<float>(compared[0]) * StCommentUtil::HPMaxValueNormalizeRate);
    const auto [lo, hi] = std::minmax_element(compared.begin(), compared.end());
    return StCommentUtil::IsAchievedStComment(*row, *lo, *hi);
  }
  static InfoMessageUICtrl::Window& Navigator() {
    return *InfoMessageUICtrl::instance()->window(InfoMessageWindowType::Default);
  }
  // gtest builds a new fixture for each test, so neither the layer nor the view's page and cursor
  // carries over.
  eng::GameObject* layer = nullptr;
  UIModule_StatusView view;
};

TEST_F(StatusViewTest, HpIsRankedAfterScalingAndLimitsUseTheStatusItself) {
  dragon().addedStatusValues = {};
  dragon().SetBaseStatusValues({5000, 900, 800, 700, 600, 500});
  EXPECT_TRUE(Achieved(8));    // 0.2 x 5000 = 1000 is the largest
  EXPECT_FALSE(Achieved(10));  // 5000 is below the HP limit
  EXPECT_FALSE(Achieved(12));  // DEF is not the smallest
  // All six compared values are now 1999, so the lowest equals the highest and every status ties
  // for both ends.
  dragon().SetBaseStatusValues({9999, 1999, 1999, 1999, 1999, 1999});
  EXPECT_TRUE(Achieved(10));
  EXPECT_TRUE(Achieved(11));
  EXPECT_TRUE(Achieved(9));
  EXPECT_TRUE(Achieved(8));  // 1999.8 truncated is 1999, tied for the largest
  struct Case {
    int cond, value, lo, hi;
    bool achieved;
  };
  // Condition 2 ignores the range and checks POW's limit: 1999 passes, 1998 fails. Condition 1
  // needs the value to equal `hi`, condition 0 to equal `lo`, so 10 passes and 11 fails. Condition
  // 3 fails even where the value equals both.
  for (const Case& c : {Case{2, 1999, 0, 0, true}, Case{2, 1998, 0, 0, false}, Case{1, 50, 10, 50, true},
                        Case{0, 10, 10, 50, true}, Case{0, 11, 10, 50, false}, Case{3, 50, 50, 50, false}}) {
    EXPECT_EQ(StCommentUtil::IsAchievedStCommentBasicSt(c.cond, c.value, StatusElement::POW, c.lo, c.hi), c.achieved)
        << c.cond << " " << c.value;
  }
}

TEST_F(StatusViewTest, NoAchievedRowGivesTheEmptyComment) {
  using mdtest::json;
  // The rows already loaded go first, so that none of them can be achieved. What remains is row 0
  // and a row whose condition, 99, is not one that can be met.
  MasterData::TableOf<MasterData::StComment>().reset();
  mdtest::LoadTable<MasterData::StComment>(json::array(
      {json{{"id_", 0}, {"value_", 0}, {"category_", 0}, {"condition_", 0}, {"text_", mdtest::L("", "")}},
       json{{"id_", 1}, {"value_", 0}, {"category_", 1}, {"condition_", 99}, {"text_", mdtest::L("高", "High")}}}));
  MasterData::StComment::Preprocess();
  EXPECT_EQ(StCommentUtil::DetermineComment(), "");
}

TEST_F(StatusViewTest, GardenModeShowsTurnsCommentAndOnlyFilledSlots) {
  dragon().InitializeAbilities({static_cast<MasterEnum::Ability>(11), static_cast<MasterEnum::Ability>(21)});
  // A value-initialised Special marks an empty slot, so only slot 0 is filled here, beside two
  // abilities.
  dragon().specials->Set({static_cast<MasterEnum::Special>(111), MasterEnum::Special{}, MasterEnum::Special{}});
  // Zero, positive and negative cover the three forms of the added value: hidden, "(+5)" and
  // "(-3)".
  dragon().addedStatusValues = {0, 5, -3, 0, 0, 0};
  view.OnInitialize(MakeLayer(), UIModule_StatusView::Mode::Garden);
  view.OnOpen(game->currentDragon, nullptr, StCommentUtil::DetermineComment());
  EXPECT_EQ(LayoutMisses(), 0);
  EXPECT_EQ(view.pageIndex(), 0);
  EXPECT_NE(TextAt("Win0/Contract/Text"), "-------");
  EXPECT_FALSE(Shown("Win0/Status/Item0/AddValue"));
  EXPECT_EQ(TextAt("Win0/Status/Item1/AddValue"), "(+5)");
  EXPECT_EQ(TextAt("Win0/Status/Item2/AddValue"), "(-3)");
  Step(3);
  EXPECT_FALSE(Navigator().contents().empty());
  EXPECT_TRUE(Navigator().isShown());
  view.OnClickPageRight();
  EXPECT_EQ(view.pageIndex(), 1);
  EXPECT_FALSE(Shown("Win0"));
  EXPECT_TRUE(Shown("Win1/Abi1"));
  EXPECT_FALSE(Shown("Win1/Abi2"));
  EXPECT_FALSE(Shown("Win1/Sp1"));
  view.OnClickSpecial(1);  // empty: nothing happens
  // Looks at slot 0 because a click on empty slot 1 must not fall back to the first filled one
  // either.
  EXPECT_FALSE(Shown("Win1/Sp0/Cursor"));
  view.OnClickSpecial(0);
  EXPECT_TRUE(Shown("Win1/Sp0/Cursor"));
  view.OnClickAbility(1);
  EXPECT_TRUE(Shown("Win1/Abi1/Cursor"));
  // Abilities and specials share one selection: choosing an ability takes the cursor off the
  // special.
  EXPECT_FALSE(Shown("Win1/Sp0/Cursor"));
}

TEST_F(StatusViewTest, AlbumModeHasNoTurnsNoCommentAndNoRename) {
  // Hidden beforehand, so that finding the window shown after OnOpen could only mean that the view
  // had opened it.
  InfoMessageUICtrl::Hide();
  view.OnInitialize(MakeLayer(), UIModule_StatusView::Mode::Album);
  view.OnOpen(game->currentDragon);
  EXPECT_EQ(TextAt("Win0/Contract/Text"), "-------");
  EXPECT_FALSE(Navigator().isShown());
  view.OnClickRename();
  EXPECT_FALSE(Shown("Win0/Name/InputField"));
}

TEST_F(StatusViewTest, RenameIsGuardedCleanedAndRefused) {
  view.OnInitialize(MakeLayer(), UIModule_StatusView::Mode::Garden);
  view.OnOpen(game->currentDragon);
  auto* field = layer->transform()->Find("Mover/Win0/Name/InputField")->gameObject()->GetComponent<eng::InputField>();
  view.OnClickRename();
  // Stops here if the field has no focus, since the steps below rely on DeactivateInputField
  // ending a running edit.
  ASSERT_TRUE(field->isFocused());
  field->text("Ember\tWing");
  field->DeactivateInputField();
  EXPECT_EQ(dragon().name, "EmberWing");
  EXPECT_EQ(TextAt("Win0/Name/Name"), "EmberWing");
  // Right after an edit ends the button does not reopen the field.
  view.OnClickRename();
  EXPECT_FALSE(Shown("Win0/Name/InputField"));
  // The guard against reopening goes by the wall clock, so the test moves the clock on instead of
  // waiting.
  wallClock->Advance(eng::sys::TimeSpan::FromSeconds(1));
  view.OnClickRename();
  ASSERT_TRUE(Shown("Win0/Name/InputField"));
  // Braces are not stripped as the tab was: the whole name is refused, the old one stays and a
  // dialog opens.
  field->text("Bad{name}");
  field->DeactivateInputField();
  EXPECT_EQ(dragon().name, "EmberWing");
  EXPECT_TRUE(DialogWindow::isOpen());
  // A refusal has to leave the button usable, or the player could not try another name.
  EXPECT_TRUE(
      layer->transform()->Find("Mover/Win0/Name/RenameButton")->gameObject()->GetComponent<UIButton>()->interactable());
}

}  // namespace
