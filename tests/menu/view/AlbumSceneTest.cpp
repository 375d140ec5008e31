// The album frame by frame: the past dragons newest first with their favourites and their limit, the
// dragon view and its status, the persons with their help texts and new marks, the story events with
// the replay of a seen episode, and the records screen's medals.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/AudioManager.h"
#include "app/DragonModel.h"
#include "app/TouchRect.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/sys/Format.h"
#include "engine/ui/RectTransform.h"
#include "foundation/LTX.h"
#include "foundation/MasterEnum/SystemFlag.h"
#include "masterdata/Episode.h"
#include "masterdata/Event.h"
#include "masterdata/Medal.h"
#include "masterdata/PersonHelp.h"
#include "masterdata/Story.h"
#include "menu/view/MenuFixture.h"
#include "menu/view/UIMISC_AlbumStory.h"
#include "savedata/AlbumData.h"
#include "savedata/EventData.h"
#include "savedata/GameDataManager.h"
#include "savedata/MedalData.h"
#include "savedata/TableOverlay.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"
#include "ui/UIButton.h"

namespace {

// Each prefix ends in a slash, so a node's name is added straight after it. They are plain C
// strings, so an expression that joins one to a literal must wrap it in std::string first.
constexpr const char* kAlbum = "MISC/UIRoot/AlbumTop/";
constexpr const char* kDragons = "MISC/UIRoot/AlbumTop/Mover/WinDragon/";
constexpr const char* kPersons = "MISC/UIRoot/AlbumTop/Mover/WinPerson/";
constexpr const char* kStories = "MISC/UIRoot/AlbumTop/Mover/WinStory/";

// The tests drive the real screens with taps and read the results back from the nodes, from the
// live game data and from the save file. Data is put in place before EnterMenu, so that the
// screens find it when they open.
class AlbumSceneTest : public MenuFixture {
 protected:
  // The base goes first, since the next lines write into the game data. Both settings have to be
  // in place before a test enters the menu.
  void SetUp() override {
    MenuFixture::SetUp();
    // In the tutorial the album entry answers with a refusal, so the progress must be past it.
    // EnterMenu keeps this value while it passes through the garden and puts it back before the
    // menu opens.
    game->storyProgress = StoryProgress::DoneTutorial;
    SystemFlagData::Set(static_cast<int32_t>(MasterEnum::SystemFlag::SystemFlag_GameInit), true);
  }
  // Waiting for the layer's name alone is not enough: input may still be locked or the scene
  // changing, so Idle must hold too. The ASSERT ends this helper, not the test, so after a timeout
  // the test's next lines still run.
  void WaitFor(const char* layer) {
    ASSERT_TRUE(StepUntil([layer] { return Idle() && MenuLayer() == layer; }));
    Step(2);
  }
  // Button 1 of the menu's first page is the album, so that page must be showing, as it is after
  // EnterMenu.
  void OpenAlbum() {
    Tap(1);
    WaitFor("AlbumTop");
  }
  // Takes a full path, unlike the fixture's Tap, which takes a menu button's number. The three
  // frames let the screen react before the test looks at it.
  void Press(const std::string& path) {
    ASSERT_TRUE(eng::test::TapOn(path)) << path;
    Step(3);
  }
  // Cell(kDragons, 1) gives "MISC/UIRoot/AlbumTop/Mover/WinDragon/Scroll/Content/0/Item1/". The
  // number is the place on the page now showing, so after a page turn the same path stands for
  // another entry.
  static std::string Cell(const char* win, int i) {
    return std::string(win) + "Scroll/Content/0/Item" + std::to_string(i) + "/";
  }
  std::string TextAt(const std::string& path) {
    eng::GameObject* go = Find(path);
    auto* text = go ? go->GetComponent<eng::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // A missing button also gives false. An expectation of false therefore needs a Shown check on
  // the same path beside it to mean that the button is there but disabled.
  bool Interactable(const std::string& path) {
    eng::GameObject* go = Find(path);
    auto* button = go ? go->GetComponent<UIButton>() : nullptr;
    return button != nullptr && button->interactable();
  }
  // The favourite mark is written straight into the entry, past the screen's limit. Entries added
  // later count as newer, so the last call's dragon heads the list.
  std::shared_ptr<AlbumData::DragonInfo> AddPastDragon(int race, const std::string& name, bool favo) {
    auto dragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(race), true);
    dragon->name = name;
    auto entry = game->albumData->AddDragon(dragon);
    entry->favo = favo;
    return entry;
  }
  // Reads the save file anew at each call, so it tells what has reached the disk and not what the
  // live game data holds. A missing or empty file gives null, which is why a test asserts on it
  // before looking inside.
  std::shared_ptr<GameData> Saved() {
    std::ifstream in(GameDataManager::savePath(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.empty() ? nullptr : GameDataManager::Load<GameData>(bytes);
  }
  // Uses the menu's controller without a check, so it may be called only while the menu scene is
  // the current one.
  DragonModel* Model() { return SceneSystem::GetCurrent<MISC::MISCCtrl>()->dragonModel(); }
};

TEST_F(AlbumSceneTest, AnEmptyHistoryShowsTheEmptyTextAndItsDecideDoesNothing) {
  EnterMenu();
  OpenAlbum();
  EXPECT_EQ(LayoutMisses(), 0);
  EXPECT_TRUE(Shown(std::string(kDragons) + "EmptyText"));
  EXPECT_EQ(TextAt(std::string(kDragons) + "EmptyText"), LTX::Common_EmptyList());
  EXPECT_FALSE(Shown(Cell(kDragons, 0)));
  EXPECT_FALSE(Shown(std::string(kDragons) + "FavoButton"));
  Press(std::string(kDragons) + "DecideButton");
  EXPECT_EQ(MenuLayer(), "AlbumTop");
  Press(std::string(kAlbum) + "CloseButton");
  WaitFor("Default");
}

// The limit stops new marks but not the removal of old ones. The test starts at ten of ten, goes
// down to nine and comes back to ten, looking at the button, the counter and the save file on the
// way.
TEST_F(AlbumSceneTest, TheNewestDragonComesFirstAndNoMoreFavouritesThanTheLimitCanBeMarked) {
  // Ten favourites, the limit, then a newest dragon that is not one.
  for (int i = 0; i < 10; ++i) AddPastDragon(102, "Old" + std::to_string(i), true);
  AddPastDragon(201, "Newest", false);
  EnterMenu();
  OpenAlbum();
  // The number follows the place in the list, not the order of adding: the dragon added eleventh
  // reads No.1.
  EXPECT_EQ(TextAt(Cell(kDragons, 0) + "Number"), "No.1");
  EXPECT_EQ(TextAt(Cell(kDragons, 0) + "Name"), "Newest");
  EXPECT_EQ(TextAt(Cell(kDragons, 1) + "Name"), "Old9");
  EXPECT_FALSE(Shown(Cell(kDragons, 0) + "Favo"));
  EXPECT_TRUE(Shown(Cell(kDragons, 1) + "Favo"));
  // Eleven entries do not fit on one page, so there is a second one.
  EXPECT_EQ(TextAt(std::string(kDragons) + "PageIndex"), "1/2");

  Press(Cell(kDragons, 0) + "Button");
  EXPECT_TRUE(Shown(std::string(kDragons) + "FavoButton"));
  // At the limit the button stays in view but is disabled. The Shown check before it makes sure
  // that this false does not come from a missing node.
  EXPECT_FALSE(Interactable(std::string(kDragons) + "FavoButton"));
  EXPECT_FALSE(Shown(std::string(kDragons) + "UnfavoButton"));
  EXPECT_EQ(TextAt(std::string(kDragons) + "FavoNum"), "10/10");

  // A favourite can still be unmarked, and that is saved at once; then the newest can be marked.
  Press(Cell(kDragons, 1) + "Button");
  Press(std::string(kDragons) + "UnfavoButton");
  // The cell loses its mark at once, without the page being opened again.
  EXPECT_FALSE(Shown(Cell(kDragons, 1) + "Favo"));
  EXPECT_EQ(TextAt(std::string(kDragons) + "FavoNum"), "9/10");
  ASSERT_NE(Saved(), nullptr);
  EXPECT_EQ(Saved()->albumData->CalcFavoHistoryNum(), 9);
  Press(Cell(kDragons, 0) + "Button");
  EXPECT_TRUE(Interactable(std::string(kDragons) + "FavoButton"));
  Press(std::string(kDragons) + "FavoButton");
  EXPECT_TRUE(Shown(Cell(kDragons, 0) + "Favo"));
  EXPECT_EQ(Saved()->albumData->CalcFavoHistoryNum(), 10);
}

// Twin is added last and takes cell 0, so Elder is at cell 1. Choosing the second cell shows that
// the selection is carried into the view, and the differing races, 201 and 101, tell which dragon
// arrived.
TEST_F(AlbumSceneTest, TheViewShowsThePastDragonAndItsStatusMarksAFavouriteTheListThenShows) {
  AddPastDragon(201, "Elder", false);
  AddPastDragon(101, "Twin", false);
  EnterMenu();
  OpenAlbum();
  Press(Cell(kDragons, 1) + "Button");
  Press(std::string(kDragons) + "DecideButton");
  WaitFor("AlbumView");
  ASSERT_TRUE(Model()->IsActive());
  EXPECT_EQ(Model()->race(), static_cast<MasterEnum::DragonRace>(201));

  // Touching the model cries its race's first voice.
  const auto voice = static_cast<MasterEnum::SoundEffect>(40);
  // The count is taken after the view has opened, so a voice played earlier does not matter: the
  // tap must add exactly one.
  const int32_t cries = AudioManager::instance()->sePlayCount(voice);
  // The tap point comes from the model's own touch area, projected through the main camera, so the
  // test follows the model if it is placed elsewhere.
  const eng::Vector3 at = Model()->root()->GetComponent<TouchRect>()->center();
  const eng::Vector3 screen = eng::Camera::main()->WorldToScreenPoint(at);
  eng::test::Tap({screen.x, screen.y});
  Step(2);
  EXPECT_EQ(AudioManager::instance()->sePlayCount(voice), cries + 1);

  Press("MISC/UIRoot/AlbumView/Mover/status_button");
  WaitFor("AlbumStatus");
  // The status screen hides the model that the view had shown, and both screens work on the same
  // chosen entry.
  EXPECT_FALSE(Model()->IsActive());
  const std::string status = "MISC/UIRoot/AlbumStatus/Mover/";
  EXPECT_EQ(TextAt(status + "Win0/Name/Name"), "Elder");
  EXPECT_EQ(TextAt(status + "FavoNum"), "0/10");
  Press(status + "FavoButton");
  EXPECT_TRUE(Shown(status + "UnfavoButton"));
  // The mark set on the status screen is in the save file before the screen is closed.
  EXPECT_EQ(Saved()->albumData->CalcFavoHistoryNum(), 1);
  Press(status + "CloseButton");
  WaitFor("AlbumView");
  Press("MISC/UIRoot/AlbumView/Mover/back_button");
  WaitFor("AlbumTop");
  // Back on the same entry, now a favourite.
  EXPECT_TRUE(Shown(Cell(kDragons, 1) + "Cursor"));
  // The list was built before the mark was set, so this shows that it reads the entry again on the
  // way back.
  EXPECT_TRUE(Shown(Cell(kDragons, 1) + "Favo"));
  EXPECT_TRUE(Shown(std::string(kDragons) + "UnfavoButton"));
}

// On the first page a person's cell is the id less one: person 3 is at cell 2, and cell 0 belongs
// to person 1, who was not added. The menu's and the tab's marks must last until the final new
// person has been selected.
TEST_F(AlbumSceneTest, APersonShowsTheLastHelpRowBeforeTheFirstLockedOneAndLosesItsNewMark) {
  // Person 3's second row waits for a flag; person 26's first row is of a later release, so its
  // second row never shows, flag or not.
  game->albumData->AddPerson(static_cast<MasterEnum::Person>(3));
  game->albumData->AddPerson(static_cast<MasterEnum::Person>(26));
  game->albumData->newPerson = true;
  SystemFlagData::Set(88, true);
  EnterMenu();
  EXPECT_TRUE(Shown(std::string(kMenu) + "Button1/Exclam"));
  OpenAlbum();
  EXPECT_TRUE(Shown(std::string(kAlbum) + "Tabs/Tab1/Exclam"));
  Press(std::string(kAlbum) + "Tabs/Tab1");
  EXPECT_TRUE(Shown(Cell(kPersons, 2) + "NewMark"));
  EXPECT_FALSE(Shown(Cell(kPersons, 0) + "NewMark"));

  Press(Cell(kPersons, 2) + "Button");
  // Row 0 is expected although the person has a second row, because that one's flag is not set.
  EXPECT_EQ(NavigatorText(), MasterData::PersonHelp::Select(static_cast<MasterEnum::Person>(3))[0]->text().current);
  EXPECT_FALSE(Shown(Cell(kPersons, 2) + "NewMark"));
  // Person 26 is still new, so the tab keeps its mark after person 3 has lost the cell's.
  EXPECT_TRUE(Shown(std::string(kAlbum) + "Tabs/Tab1/Exclam"));

  // Person 26 is slot 25, the second cell of the fourth page.
  for (int page = 0; page < 3; ++page) Press(std::string(kPersons) + "RightArrow");
  // With eight cells to a page, slot 25 is on page 25 / 8 = 3 counted from zero, at cell 25 % 8 =
  // 1. Three presses of the arrow lead there.
  EXPECT_EQ(TextAt(std::string(kPersons) + "PageIndex"), "4/4");
  EXPECT_TRUE(Shown(Cell(kPersons, 1) + "NewMark"));
  Press(Cell(kPersons, 1) + "Button");
  // The first row is already locked, so there is no text to show. The selection still takes the
  // new mark away, and as it was the last one, newPerson goes false too.
  EXPECT_EQ(NavigatorText(), "");
  EXPECT_FALSE(game->albumData->newPerson);
  EXPECT_FALSE(Shown(std::string(kAlbum) + "Tabs/Tab1/Exclam"));
  // A person not met shows no text.
  Press(Cell(kPersons, 0) + "Button");
  EXPECT_EQ(NavigatorText(), "");

  Press(std::string(kAlbum) + "CloseButton");
  WaitFor("Default");
  EXPECT_FALSE(Shown(std::string(kMenu) + "Button1/Exclam"));
}

// The story tab has two levels, events and their episodes, in the same cells on the same layer.
// The layer's name cannot tell them apart, so the test goes by the cells' texts and cursor.
TEST_F(AlbumSceneTest, AReplayedEpisodeReturnsToItsEventsEpisodesAndClosingReturnsToTheEvents) {
  // After the main story (open from the start): event 2 has played up to its third episode; event 3 waits
  // at its first, so it lists none.
  game->eventData->Open(static_cast<MasterEnum::Event>(3));
  game->eventData->Open(static_cast<MasterEnum::Event>(2));
  const auto& episodes = MasterData::Episode::Select(static_cast<MasterEnum::Event>(2));
  // Guards the index 2 used on the next line.
  ASSERT_GE(episodes.size(), 3u);
  // nextEpisode names the first episode not yet played. With the third one there, the first two
  // are listed, at cells 0 and 1, and cell 2 stays hidden.
  game->eventData->GetOpenData(static_cast<MasterEnum::Event>(2))->nextEpisode = episodes[2]->id();
  const std::string eventName = MasterData::Event::Select(static_cast<MasterEnum::Event>(2))->name().current;
  EnterMenu();
  OpenAlbum();
  Press(std::string(kAlbum) + "Tabs/Tab2");
  EXPECT_EQ(TextAt(Cell(kStories, 1) + "Text"), eventName);
  // The main story, event 2 and event 3 fill cells 0 to 2, so cell 3 has nothing to show.
  EXPECT_FALSE(Shown(Cell(kStories, 3)));
  Press(Cell(kStories, 2) + "Button");
  Press(std::string(kStories) + "DecideButton");
  // Event 3 has no episode played, so deciding on it opens an empty episode list.
  EXPECT_FALSE(Shown(Cell(kStories, 0)));
  // Within the episodes the close button goes up to the events and does not leave the album, so
  // the layer stays the same and the cursor is back on the event.
  Press(std::string(kAlbum) + "CloseButton");
  EXPECT_EQ(MenuLayer(), "AlbumTop");
  EXPECT_TRUE(Shown(Cell(kStories, 2) + "Cursor"));

  Press(Cell(kStories, 1) + "Button");
  Press(std::string(kStories) + "DecideButton");
  // The title counts from one, so cell 1 reads as episode 2.
  EXPECT_EQ(TextAt(Cell(kStories, 1) + "Text"), eng::sys::Format(LTX::MISC_Album_Story_EpisodeTitle(), 2));
  EXPECT_FALSE(Shown(Cell(kStories, 2)));
  Press(Cell(kStories, 1) + "Button");
  Press(std::string(kStories) + "DecideButton");
  WaitFor("AlbumStory");
  EXPECT_EQ(LayoutMisses(), 0);

  Press("MISC/UIRoot/AlbumStory/Mover/CloseButton");
  WaitFor("AlbumTop");
  EXPECT_TRUE(Shown(Cell(kStories, 1) + "Cursor"));
  // Cell 1 has the cursor in the event list as well, so it is this title that proves the return
  // went to the episodes.
  EXPECT_EQ(TextAt(Cell(kStories, 1) + "Text"), eng::sys::Format(LTX::MISC_Album_Story_EpisodeTitle(), 2));
  Press(std::string(kAlbum) + "CloseButton");
  EXPECT_EQ(MenuLayer(), "AlbumTop");
  EXPECT_TRUE(Shown(Cell(kStories, 1) + "Cursor"));
  EXPECT_EQ(TextAt(Cell(kStories, 1) + "Text"), eventName);
}

// Seven lines make four blocks: speaker 3's first three lines share one, the narrator has one, the
// picture has one, and "again" starts a new one because other blocks lie between. The picture line
// with parameter 0 adds none.
TEST_F(AlbumSceneTest, TheReplayStacksOneBlockPerSpeakersRunThirtyUnitsApartWithAButtonPerPicture) {
  // Episode 101 rewritten: three lines of one speaker, the narrator, a picture, a picture without one, and
  // the first speaker again.
  OverlayTable<MasterData::Story>([](nlohmann::json& rows) {
    // The table's first rows take the episode's new lines in place, so its index stays as it is.
    for (auto& row : rows)
      if (row["episode_"] == 101) row["episode_"] = 0;
    // By now the episode's former rows have been moved to episode 0, so the replay meets just the
    // seven lines written below.
    struct Line {
      int command, speaker, param;
      const char* text;
    };
    // Command 1 is a spoken line, told by the narrator when the speaker is 0. Command 4 is a
    // picture, and its parameter 0 means that there is none.
    const Line lines[] = {{1, 3, 0, "one"}, {1, 3, 0, "two"}, {1, 3, 0, "three"}, {1, 0, 0, "told"},
                          {4, 0, 2, ""},    {4, 0, 0, ""},    {1, 3, 0, "again"}};
    for (size_t i = 0; i < std::size(lines); ++i) {
      // The table's row 0 is left alone: the seven lines go into rows 1 to 7, in the order in
      // which they are replayed.
      nlohmann::json& row = rows[i + 1];
      row["episode_"] = 101;
      row["command_"] = lines[i].command;
      row["speaker_"] = lines[i].speaker;
      row["numParam_"] = lines[i].param;
      // Both languages get the same text, so the expected block does not depend on the language in
      // use.
      row["message_"] = {{"JP", lines[i].text}, {"EN", lines[i].text}};
    }
  });
  // The screen is opened directly here and not through the album's list, so the episode and its
  // name must be set before the layer changes.
  MISC::UIMISC_AlbumStory::startParam().mstEpisode = MasterData::Episode::Select(static_cast<MasterEnum::Episode>(101));
  MISC::UIMISC_AlbumStory::startParam().episodeName = "Replay";
  EnterMenu();
  SceneSystem::GetCurrent<MISC::MISCCtrl>()->uiCtrl()->Change(MISC::MISCCtrl::UILayer_AlbumStory);
  WaitFor("AlbumStory");
  EXPECT_EQ(LayoutMisses(), 0);
  eng::Transform* content = Find("MISC/UIRoot/AlbumStory/Mover/Win/Scroll/Content")->transform();
  std::vector<eng::RectTransform*> blocks;
  for (int i = 0; i < content->childCount(); ++i) {
    eng::GameObject* go = content->GetChild(i)->gameObject();
    // Hidden children are passed over, so the count covers just the blocks in view. Child order is
    // taken as the order from top to bottom.
    if (go->activeSelf()) blocks.push_back(dynamic_cast<eng::RectTransform*>(go->transform()));
  }
  ASSERT_EQ(blocks.size(), 4u);
  // The lines of one run share a single text, with a blank line after the second line and after
  // the last.
  EXPECT_EQ(blocks[0]->gameObject()->transform()->Find("Text")->gameObject()->GetComponent<eng::Text>()->text(),
            "one\ntwo\n\nthree\n\n");
  EXPECT_EQ(blocks[1]->gameObject()->transform()->Find("Speaker")->gameObject()->GetComponent<eng::Text>()->text(),
            LTX::MISC_Album_Story_SpeakerNarrator());
  EXPECT_FALSE(blocks[1]->gameObject()->transform()->Find("Image")->gameObject()->activeSelf());
  // rfind with position 0 tests for a beginning, so the "(Clone)" at the end of the name does not
  // matter.
  EXPECT_EQ(blocks[2]->gameObject()->name().rfind("LineButton", 0), 0u);
  // Offsets run downwards from 0: after a block 100 high the next one starts at -130. The height
  // is also checked to be above zero, since blocks without a height would still pass the spacing
  // test.
  float offset = 0.f;
  for (eng::RectTransform* block : blocks) {
    EXPECT_FLOAT_EQ(block->anchoredPosition().y, offset);
    EXPECT_GT(block->rect().height, 0.f);
    offset -= block->rect().height + 30.f;
  }
  // The gap of 30 follows the last block too, so the content is as high as the four blocks
  // together plus 120.
  EXPECT_FLOAT_EQ(dynamic_cast<eng::RectTransform*>(content)->rect().height, -offset);

  // The picture's button shows the story picture until a tap anywhere.
  Press("MISC/UIRoot/AlbumStory/Mover/Win/Scroll/Content/LineButton(Clone)/Button");
  // The tap that closes the picture is sent only once the picture is fully open.
  ASSERT_TRUE(StepUntil([] { return IStoryStage::slot().current()->isPictOpenCompletely(); }));
  eng::test::Tap({960.f, 540.f});
  ASSERT_TRUE(StepUntil([this] { return !Shown("StoryUI/UIRoot/Picture"); }));

  // Leaving drops the blocks and lands on the story tab.
  Press("MISC/UIRoot/AlbumStory/Mover/CloseButton");
  WaitFor("AlbumTop");
  // The content node was looked up before the screen closed and is read again here, so the layer
  // must keep that node and clear just what is under it.
  int left = 0;
  for (int i = 0; i < content->childCount(); ++i) left += content->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(left, 0);
  EXPECT_TRUE(Shown(kStories));
}

// Two medals carry new marks and only medal 1 is held. The exclamations on the tab and the menu
// button must stay while one mark is left and go with the second.
TEST_F(AlbumSceneTest, SelectingMedalsShowsTheirTextsAndTheLastNewMarkTakesTheExclamationsAway) {
  // A reference to the live data, so the check of gotNewMedal near the end sees what the screen
  // has written.
  MedalData& medals = *game->medalData;
  medals.statusByID[static_cast<MasterEnum::Medal>(1)] = true;
  medals.newMarkByID = {static_cast<MasterEnum::Medal>(1), static_cast<MasterEnum::Medal>(216)};
  medals.gotNewMedal = true;
  EnterMenu();
  EXPECT_TRUE(Shown(std::string(kMenu) + "Button0/Exclam"));
  Tap(0);
  WaitFor("Record");
  EXPECT_EQ(LayoutMisses(), 0);
  const std::string record = "MISC/UIRoot/Record/";
  const char* win = "MISC/UIRoot/Record/Mover/Win1/";
  EXPECT_TRUE(Shown(record + "Tabs/Tab1/Exclam"));
  Press(record + "Tabs/Tab1");
  // The medals' tutorial shows the first time only.
  ASSERT_TRUE(StepUntil([] { return IStoryStage::slot().current()->showingTutorial(); }));
  // Ten pages at most: a tutorial that does not end then fails at the ASSERT below and does not
  // hang the test.
  for (int guard = 0; guard < 10 && IStoryStage::slot().current()->showingTutorial(); ++guard) {
    NextPage(InfoMessageWindowType::Tutorial);
    Step(30);
  }
  ASSERT_FALSE(IStoryStage::slot().current()->showingTutorial());
  // Leaving the tab and coming back gives the tutorial a second chance to start, which it must not
  // take.
  Press(record + "Tabs/Tab0");
  Press(record + "Tabs/Tab1");
  EXPECT_FALSE(IStoryStage::slot().current()->showingTutorial());
  EXPECT_TRUE(Shown(Cell(win, 0) + "NewMark"));
  EXPECT_FALSE(Shown(Cell(win, 1) + "NewMark"));

  // An unheld medal shows its text too.
  Press(Cell(win, 1) + "Button");
  // The first page runs in order of id, so cell 1 is medal 2.
  EXPECT_EQ(NavigatorText(), MasterData::Medal::Select(static_cast<MasterEnum::Medal>(2))->text().current);
  Press(Cell(win, 0) + "Button");
  EXPECT_FALSE(Shown(Cell(win, 0) + "NewMark"));
  EXPECT_TRUE(Shown(record + "Tabs/Tab1/Exclam"));

  // Medal 216, a memory battle never won, is the last cell of the second page.
  Press(std::string(win) + "RightArrow");
  // Cell 11 is the last of twelve, so this is the 24th place. The medal's id is 216, so further on
  // the place no longer follows from the id.
  Press(Cell(win, 11) + "Button");
  const MasterData::Medal* memory = MasterData::Medal::Select(static_cast<MasterEnum::Medal>(216));
  // The 0 is the number of wins put into the text after the medal's own description.
  EXPECT_EQ(NavigatorText(), eng::sys::Format(LTX::MISC_Record_MemoryBattleMedalText(), memory->text().current, 0));
  EXPECT_FALSE(medals.gotNewMedal);
  EXPECT_FALSE(Shown(record + "Tabs/Tab1/Exclam"));
  Press(record + "CloseButton");
  WaitFor("Default");
  EXPECT_FALSE(Shown(std::string(kMenu) + "Button0/Exclam"));
}

}  // namespace
