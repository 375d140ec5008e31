// Two dragons side by side: the status gauges and added amounts, the skill items with their cursors
// and help texts, and the face window's record.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameUiFixture.h"
#include "app/InfoMessageUICtrl.h"
#include "app/SideBySideFaceWindow.h"
#include "app/SideBySideSkillWindow.h"
#include "app/SideBySideStatusWindow.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AppConst.h"
#include "foundation/AppPath.h"
#include "masterdata/Ability.h"
#include "savedata/DragonData.h"

namespace {

using UI::SideBySide::Page;

// Holds one page, one canvas and two dragons for each test. A test must change the dragons before
// it calls MakePage, because the windows are opened with them there.
class SideBySideTest : public GameUiTest {
 protected:
  void SetUp() override {
    GameUiTest::SetUp();
    canvas = eng::GameObject::CreateRect("Compare");
    canvas->AddComponent<eng::Canvas>();
    // Both dragons are of race 101, which the icon test expects back as "0101".
    left = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
    right = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
  }
  // A page whose "Left" and "Right" nodes are the window template, placed apart.
  template <class W, class... Args>
  Page& MakePage(const char* name, const char* templ, Args... args) {
    eng::GameObject* root = eng::GameObject::CreateRect(name, canvas->transform());
    auto* doc = eng::Resources::Load<eng::GameObject>(std::string("Templates/") + templ);
    // EXPECT is used because googletest's ASSERT macros need a function that returns void, and
    // this one returns the page.
    EXPECT_NE(doc, nullptr);
    page._root = root;
    // The arguments are copied into both constructors rather than moved, since the second window
    // needs them too.
    page._left = std::make_unique<W>(args...);
    page._right = std::make_unique<W>(args...);
    for (const char* side : {"Left", "Right"}) {
      // One template gives both windows. Each copy must be renamed before Initialize, which is
      // handed the nodes found as "Left" and "Right".
      eng::GameObject* win = eng::Instantiate(doc, root->transform());
      win->name(side);
      dynamic_cast<eng::RectTransform*>(win->transform())->anchoredPosition({side[0] == 'L' ? -480.f : 480.f, 0.f});
    }
    page._left->Initialize(root->transform()->Find("Left"), &page);
    page._right->Initialize(root->transform()->Find("Right"), &page);
    // Runs after both windows have looked up their nodes, so a message on the layout channel fails
    // the test with its own text.
    for (const auto& e : log().entries()) EXPECT_NE(e.channel, Layout::Channel) << e.message;
    page._left->Open(left);
    page._right->Open(right);
    return page;
  }
  // Paths start below the canvas, so they leave out the "Compare/" that TapOn needs. A missing
  // node gives null.
  eng::GameObject* Node(const std::string& path) {
    eng::Transform* t = canvas->transform()->Find(path);
    return t != nullptr ? t->gameObject() : nullptr;
  }
  // A node under a hidden parent counts as not shown, and so does a missing one; a false result
  // alone does not prove that the node exists.
  bool Shown(const std::string& path) {
    eng::GameObject* go = Node(path);
    return go != nullptr && go->activeInHierarchy();
  }
  // The node and its Text must exist, as neither is checked here.
  std::string TextAt(const std::string& path) { return Node(path)->GetComponent<eng::Text>()->text(); }

  eng::GameObject* canvas = nullptr;
  std::shared_ptr<DragonData> left;
  std::shared_ptr<DragonData> right;
  Page page;
};

TEST_F(SideBySideTest, OnlyFilledAbilitiesShowAndATapMovesTheCursorAcrossThePage) {
  // Two abilities on the left fill slots 0 and 1, and one on the right fills slot 0, so Left/Abi2
  // and Right/Abi1 are the first empty slots.
  left->InitializeAbilities({static_cast<MasterEnum::Ability>(11), static_cast<MasterEnum::Ability>(21)});
  right->InitializeAbilities({static_cast<MasterEnum::Ability>(21)});
  MakePage<UI::SideBySide::AbilityWindow>("Abilities", "SideBySideAbilityWindow", InfoMessageWindowType::Battle);
  EXPECT_TRUE(Shown("Abilities/Left/Abi1"));
  EXPECT_FALSE(Shown("Abilities/Left/Abi2"));
  EXPECT_FALSE(Shown("Abilities/Right/Abi1"));
  EXPECT_EQ(TextAt("Abilities/Left/Abi0/Text"), left->abilities[0]->data->name().current);

  ASSERT_TRUE(eng::test::TapOn("Compare/Abilities/Right/Abi0/Button"));
  EXPECT_TRUE(Shown("Abilities/Right/Abi0/Cursor"));
  // The cursor belongs to the page, not to a window: a tap on the left must clear the one set on
  // the right.
  ASSERT_TRUE(eng::test::TapOn("Compare/Abilities/Left/Abi1/Button"));
  EXPECT_FALSE(Shown("Abilities/Right/Abi0/Cursor"));
  EXPECT_TRUE(Shown("Abilities/Left/Abi1/Cursor"));
  // The tap also opens the help text in the message window type that was passed to the constructor
  // through MakePage.
  EXPECT_TRUE(InfoMessageUICtrl::instance()->window(InfoMessageWindowType::Battle)->isShown());
  EXPECT_EQ(InfoMessageUICtrl::instance()->window(InfoMessageWindowType::Battle)->contents(),
            left->abilities[1]->data->text());

  // An empty slot cannot be tapped; asked anyway, it changes nothing.
  static_cast<UI::SideBySide::AbilityWindow&>(*page._left).OnClickAbility(3);
  EXPECT_TRUE(Shown("Abilities/Left/Abi1/Cursor"));
  page.UnsetCursor();
  EXPECT_FALSE(Shown("Abilities/Left/Abi1/Cursor"));
}

TEST_F(SideBySideTest, AddedStatusesShowTheirSignAndTheGaugesFillWhileTheGameClockStands) {
  // Covers the three cases of an added amount: 0 hides the label, 12 reads "(+12)" and -3 reads
  // "(-3)".
  left->addedStatusValues = {0, 12, -3, 0, 0, 0};
  // Stopped before the page opens, so the gauges can fill only if they do not follow the scaled
  // game time.
  eng::Time::timeScale(0.f);
  MakePage<UI::SideBySide::StatusWindow>("Status", "SideBySideStatusWindow");
  EXPECT_FALSE(Shown("Status/Left/Item0/GrowValue"));
  EXPECT_EQ(TextAt("Status/Left/Item1/GrowValue"), "(+12)");
  EXPECT_EQ(TextAt("Status/Left/Item2/GrowValue"), "(-3)");
  EXPECT_EQ(TextAt("Status/Left/Item1/Value"), std::to_string(left->GetStatusValues()[1]));
  EXPECT_EQ(TextAt("Status/Left/Item0/Label"), AppConst::StatusLabelArray()[0]);

  auto* hp = Node("Status/Right/Item0/Guage")->GetComponent<eng::Image>();
  // The gauge starts empty, is partly filled by 0.25 seconds and has reached its end by 0.55.
  EXPECT_EQ(hp->fillAmount(), 0.f);
  StepSeconds(0.25);
  EXPECT_GT(hp->fillAmount(), 0.f);
  StepSeconds(0.3);
  // A full gauge stands for 9999, so a status of 4999 would fill about half.
  EXPECT_FLOAT_EQ(hp->fillAmount(), static_cast<float>(right->GetStatusValues()[0]) / 9999.f);
  // The time scale is global state, so it is put back to normal speed.
  eng::Time::timeScale(1.f);
}

TEST_F(SideBySideTest, TheFaceWindowSkipsMissingPartsAndNamesTheRecordKind) {
  left->battleResult->totalBattle = 5;
  left->battleResult->totalWin = 3;
  MakePage<UI::SideBySide::FaceWindow>("Face", "SideBySideFaceWindow");
  EXPECT_EQ(TextAt("Face/Left/Layout/Record"), "Record 5 battles, 3 wins");
  EXPECT_EQ(TextAt("Face/Left/Layout/Name"), left->name.value_or(""));

  // A layout with only a name, straight under the window node.
  eng::GameObject* bare = eng::GameObject::CreateRect("Bare", canvas->transform());
  eng::GameObject::CreateRect("Name", bare->transform())->AddComponent<eng::Text>();
  UI::SideBySide::FaceWindow face;
  // This window has neither a face nor a record node. Initialize, Open and SetBattleResult must
  // pass over what is absent and still write the name.
  face.Initialize(bare->transform(), &page);
  face.Open(right);
  face.SetBattleResult(left->battleResult.get(), true);
  EXPECT_EQ(TextAt("Bare/Name"), right->name.value_or(""));

  auto& full = static_cast<UI::SideBySide::FaceWindow&>(*page._left);
  // The flag changes only the heading, from "Record" to "PvP record"; the numbers are the same.
  full.SetBattleResult(left->battleResult.get(), true);
  EXPECT_EQ(TextAt("Face/Left/Layout/Record"), "PvP record 5 battles, 3 wins");
}

// The face is the race's icon, named by its four-digit id.
TEST_F(SideBySideTest, TheFaceShowsTheIconOfTheRacesFourDigitId) {
  // Supplies an atlas with a single sprite from memory. It has to be in place before MakePage,
  // because the face is looked up when the window opens.
  eng::AssetStore::instance().Overlay(
      std::string(AppPath::SpriteAtlas_ResourceDir) + "IconsP",
      R"({"$type": "SpriteAtlas", "texture": "", "textureSize": [64, 64], "sprites": [)"
      R"({"name": "icon_dragon_0101", "rect": [0, 0, 64, 64], "pivot": [0.5, 0.5], "pixelsPerUnit": 1}]})");
  MakePage<UI::SideBySide::FaceWindow>("Face", "SideBySideFaceWindow");
  const eng::Sprite* face = Node("Face/Left/Face")->GetComponent<eng::Image>()->sprite();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->name(), "icon_dragon_0101");
}

}  // namespace
