// The get-map screen frame by frame: the history newest first and capped at four, a link launch that
// starts on the input with the back key walking back, and taking a map: loaded when trimmed, refused
// when unreadable or unknown to the tables, seen before, or with 60 maps held.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "adventure/URLSchemeUtil.h"
#include "adventure/view/UIWorld_GetMap.h"
#include "engine/sys/Format.h"
#include "engine/ui/InputField.h"
#include "foundation/LTX.h"
#include "savedata/Inventory.h"
#include "savedata/MapData.h"
#include "savedata/MapHistoryData.h"
#include "savedata/RecordData.h"

namespace {

using Category = MasterEnum::MapCategory;
using Window = World::UIWorld_GetMap::RootUIType;

// Opens the get-map layer and walks it through its windows: select, list, input and get. Links are
// made with the game's own encoder from maps built in the test, so the UID of the source map can
// be looked up in the inventory afterwards. Open has to run before Screen, Tap or Load are used.
class GetMapScreenTest : public WorldFixture {
 protected:
  static constexpr const char* kGetMap = "World/UIRoot/GetMap/";

  static std::string LinkOfMap(const MapData& map) { return URLSchemeUtil::Encode(map).value(); }
  World::UIWorld_GetMap* Screen() {
    auto* ctrl = SceneSystem::GetCurrent<World::WorldCtrl>();
    return ctrl ? dynamic_cast<World::UIWorld_GetMap*>(ctrl->uiCtrl()->Get(World::WorldCtrl::UILayer_GetMap)) : nullptr;
  }
  void Open() {
    SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_016), true);
    ASSERT_NE(EnterWorld(), nullptr);
    // A launch with a link can land on this layer by itself; the main screen's button is tapped
    // only when it has not.
    if (WorldLayer() != World::WorldCtrl::UILayer_GetMap) {
      ASSERT_TRUE(eng::test::TapOn(std::string(kMain) + "Buttons/Get"));
      ASSERT_TRUE(StepUntil([] { return WorldLayer() == World::WorldCtrl::UILayer_GetMap; }));
    }
    Step(3);
  }
  void Tap(const std::string& path) {
    ASSERT_TRUE(eng::test::TapOn(std::string(kGetMap) + path)) << path;
    Step(2);
  }
  void Load(const std::string& link) {
    // Load starts from the select or the input window. From the get window the caller has to step
    // back first, as the full-inventory test does with CloseButton. It does not check the outcome,
    // which is either the get window or an error dialog.
    if (Screen()->currentWindow() == Window::Select) Tap("WinSelect/ButtonInput");
    ASSERT_EQ(Screen()->currentWindow(), Window::Input);
    ASSERT_TRUE(eng::test::TypeText(std::string(kGetMap) + "WinInput/InputField", link));
    Step(2);
    Tap("NextButton");
  }
  static std::string DialogText() {
    // With no dialog open the text is empty, so a comparison with an expected message fails
    // instead of reading a missing window.
    if (!DialogWindow::isOpen()) return "";
    for (auto* t : DialogWindow::instance()->gameObject()->GetComponentsInChildren<eng::Text>(true))
      if (t->gameObject()->name() == "MessageText") return t->text();
    return "";
  }
};

TEST_F(GetMapScreenTest, TheHistoryListsTheFourNewestLinksNewestOnTop) {
  auto& history = *MapHistoryData::current();
  // Five links go in, a minute apart, and the history keeps four: link 1 drops out and the list
  // holds 2, 3, 4, 5 with the newest at the back.
  for (int i = 1; i <= 5; ++i) {
    history.AddURL("https://link/" + std::to_string(i));
    wallClock->Advance(eng::sys::TimeSpan::FromMinutes(1));
  }
  // Index 1 of the stored list is link 3. On the screen the order is reversed, so it appears in
  // row 2.
  history._mapList[1]->_newMark = false;
  Open();
  EXPECT_EQ(LayoutMisses(), 0);
  // The other three links are still new, so the button to the list keeps its mark.
  EXPECT_TRUE(Shown(std::string(kGetMap) + "WinSelect/ButtonList/NewMark"));
  Tap("WinSelect/ButtonList");
  ASSERT_EQ(Screen()->currentWindow(), Window::List);
  // Row 0 shows link 5 and row 3 shows link 2.
  for (int row = 0; row < 4; ++row)
    EXPECT_EQ(TextAt(std::string(kGetMap) + "WinList/Items/Item" + std::to_string(row) + "/URL"),
              "https://link/" + std::to_string(5 - row));
  EXPECT_FALSE(Shown(std::string(kGetMap) + "WinList/Items/Item2/NewMark"));  // link 3
  EXPECT_TRUE(Shown(std::string(kGetMap) + "WinList/Items/Item0/NewMark"));
  // The newest is selected; picking it clears its mark and fills the input.
  Tap("NextButton");
  ASSERT_EQ(Screen()->currentWindow(), Window::Input);
  EXPECT_FALSE(history._mapList.back()->_newMark);
  EXPECT_EQ(Find(std::string(kGetMap) + "WinInput/InputField")->GetComponent<eng::InputField>()->text(),
            "https://link/5");
  // Another row picked through its toggle.
  Tap("CloseButton");
  // Row 3 is the oldest link kept, link 2.
  Tap("WinList/Items/Item3/Image");
  Tap("NextButton");
  EXPECT_EQ(Find(std::string(kGetMap) + "WinInput/InputField")->GetComponent<eng::InputField>()->text(),
            "https://link/2");
}

TEST_F(GetMapScreenTest, ALinkLaunchStartsOnTheInputAndTheBackKeyWalksBackThroughListAndSelect) {
  const std::string link = LinkOfMap(*MapData::CreateByADV(Category::Special, MapLevel::Bronze, {1001, 1002, 1003}));
  MapHistoryData::current()->AddURL(link);
  // Sets the start parameter as a launch through a link would; it has to be in place before the
  // world is entered.
  World::WorldCtrl::startParam()._urlScheme = link;
  Open();
  ASSERT_EQ(WorldLayer(), World::WorldCtrl::UILayer_GetMap);
  EXPECT_EQ(Screen()->currentWindow(), Window::Input);
  EXPECT_EQ(Find(std::string(kGetMap) + "WinInput/InputField")->GetComponent<eng::InputField>()->text(), link);
  // The link is consumed on arrival, so it is not there to be acted on again at a later entry.
  EXPECT_FALSE(World::WorldCtrl::startParam()._urlScheme.has_value());
  // The back key leads through the list and the select window although the launch skipped both;
  // only from the select window does it leave the layer.
  eng::test::PressBack();
  Step(2);
  EXPECT_EQ(Screen()->currentWindow(), Window::List);
  eng::test::PressBack();
  Step(2);
  EXPECT_EQ(Screen()->currentWindow(), Window::Select);
  eng::test::PressBack();
  EXPECT_TRUE(StepUntil([] { return WorldLayer() == World::WorldCtrl::UILayer_Default; }));
}

TEST_F(GetMapScreenTest, ATrimmedLinkIsTakenOnceAndTheScreenStaysOnIt) {
  const auto map = MapData::CreateByADV(Category::Special, MapLevel::Silver, {2001, 2002, 2003});
  Open();
  // Spaces before the link and the line break after it are dropped; other text around a link is
  // refused, as the next test shows.
  Load("  " + LinkOfMap(*map) + "\n");
  ASSERT_EQ(Screen()->currentWindow(), Window::Get);
  EXPECT_TRUE(Shown(std::string(kGetMap) + "WinGet/BG/Special"));
  EXPECT_FALSE(Shown(std::string(kGetMap) + "WinGet/BG/Cave"));
  Tap("NextButton");
  EXPECT_EQ(DialogText(), eng::sys::Format(LTX::World_GetMap_GetMap(), map->MakeName()));
  Answer(true);
  // The link carries the map's UID, so the copy taken is found under the id of the original.
  const auto taken = game->inventory->FindMapData(*map->UID);
  ASSERT_NE(taken, nullptr);
  // The original was created as a found map; the copy counts as shared and can be used once.
  EXPECT_EQ(taken->earnReason, MapEarnReason::Share);
  EXPECT_EQ(taken->usableCount, 1);
  EXPECT_EQ(taken->masterIDs, map->masterIDs);
  EXPECT_EQ(game->recordData->mapGetNum, 1);
  ASSERT_NE(Saved()->inventory->FindMapData(*map->UID), nullptr);
  // The screen still shows the same map, so a second tap tries to take it again and is refused by
  // its UID.
  Tap("NextButton");
  EXPECT_EQ(DialogText(), LTX::World_GetMap_AlreadyReceived());
  Answer(true);
  EXPECT_EQ(game->inventory->_mapList.size(), 1u);
}

TEST_F(GetMapScreenTest, UnreadableOrUnknownLinksAreRefusedAndChangeNothing) {
  const std::string good = LinkOfMap(*MapData::CreateByADV(Category::Special, MapLevel::Bronze, {1001, 1002, 1003}));
  // The link itself is well formed; only the id 4321 is not in the tables.
  const std::string unknownIds =
      LinkOfMap(*MapData::CreateByADV(Category::Special, MapLevel::Bronze, {1001, 1002, 4321}));
  const std::string unknownCategory = LinkOfMap(*MapData::CreateByADV(static_cast<Category>(7), MapLevel::Bronze, {}));
  Open();
  // The cases are text before the link, text after it, an unknown id, an unknown category and
  // something that is no link at all. All of them end in the same message.
  for (const std::string& link : {"see " + good, good + "#tag", unknownIds, unknownCategory, std::string("x")}) {
    Load(link);
    EXPECT_EQ(DialogText(), LTX::World_GetMap_URLError()) << link;
    Answer(true);
    // Staying on the input window lets the next round type its link straight away.
    EXPECT_EQ(Screen()->currentWindow(), Window::Input) << link;
    EXPECT_TRUE(game->inventory->_mapList.empty()) << link;
  }
}

TEST_F(GetMapScreenTest, TheOwnSharedMapAndAFullInventoryAreRefused) {
  const auto own = MapData::CreateByADV(Category::Special, MapLevel::Bronze, {1001, 1002, 1003});
  // The own map is entered only in the black list, not among the maps held, so the refusal below
  // must come from that list.
  game->inventory->AddMapBlackList(*own->UID);
  // Sixty maps fill the inventory before the screen is opened.
  for (int i = 0; i < 60; ++i)
    game->inventory->AddMap(MapData::CreateByADV(Category::Ability, MapLevel::Bronze, {1001, 1002, 1003, 1004}));
  Open();
  Load(LinkOfMap(*own));
  Tap("NextButton");
  // The inventory is full too, yet this message appears: whether a map was seen before is checked
  // ahead of the room for it.
  EXPECT_EQ(DialogText(), LTX::World_GetMap_AlreadyReceived());
  Answer(true);
  const auto other = MapData::CreateByADV(Category::Special, MapLevel::Bronze, {1001, 1002, 1003});
  Tap("CloseButton");
  Load(LinkOfMap(*other));
  Tap("NextButton");
  EXPECT_EQ(DialogText(), LTX::World_GetMap_TooManyMap());
  Answer(true);
  EXPECT_EQ(game->inventory->FindMapData(*other->UID), nullptr);
  // One map used up: now it can be taken.
  game->inventory->_mapList.erase(game->inventory->_mapList.begin());
  // With 59 maps held there is room for one. The refused map is still on the screen, so it need
  // not be loaded again.
  Tap("NextButton");
  EXPECT_EQ(DialogText(), eng::sys::Format(LTX::World_GetMap_GetMap(), other->MakeName()));
  // The map is already held while the dialog is open: the message reports a finished take and does
  // not ask for consent.
  EXPECT_NE(game->inventory->FindMapData(*other->UID), nullptr);
}

}  // namespace
