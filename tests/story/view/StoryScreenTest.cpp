#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameUiFixture.h"
#include "app/InfoMessageUICtrl.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/sys/Format.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Utility.h"
#include "masterdata/Event.h"
#include "masterdata/MasterDataExtension.h"
#include "masterdata/Story.h"
#include "savedata/SystemFlagData.h"
#include "story/StorySystem.h"
#include "story/view/StoryUICtrl.h"
#include "ui/DialogWindow.h"
#include "ui/UIButton.h"

namespace {

using Ep = MasterEnum::Episode;
constexpr const char* kStoryNext = "InfoMessage/UIRoot/Canvas/Story/NextButton";
constexpr const char* kTutorialNext = "InfoMessage/UIRoot/Canvas/Tutorial/NextButton";

bool InputUnlocked() {
  return (static_cast<int32_t>(*Utility::eventSystemEnableFlags) &
          static_cast<int32_t>(Utility::EventSystemSetEnableLayer::StorySystem)) != 0;
}

// The story player on the common UI's real presentation, with no scene.
class StoryScreenTest : public GameUiTest {
 protected:
  void SetUp() override {
    GameUiTest::SetUp();
    story = StorySystem::instance();
    ui = StoryUICtrl::instance();
    ASSERT_TRUE(story && ui);
  }

  InfoMessageUICtrl::Window* StoryWindow() const {
    return InfoMessageUICtrl::instance()->window(InfoMessageWindowType::Story);
  }
  InfoMessageUICtrl::Window* TutorialWindow() const {
    return InfoMessageUICtrl::instance()->window(InfoMessageWindowType::Tutorial);
  }

  // Taps through every page and tutorial until the player is idle; the pages seen, in order.
  std::vector<std::string> PlayThrough(int maxFrames = 3000) {
    std::vector<std::string> pages;
    for (int i = 0; i < maxFrames && story->isPlayingEpisode(); ++i) {
      Step();
      for (auto* window : {StoryWindow(), TutorialWindow()}) {
        if (!window->isShown() || !window->IsCompletelyDisplayed()) continue;
        if (window == StoryWindow()) pages.push_back(window->contents());
        eng::test::TapOn(window == StoryWindow() ? kStoryNext : kTutorialNext);
        Step(2);
      }
      if (DialogWindow::isOpen()) eng::test::TapOn("DialogWindow/DialogCanvas/Root/Buttons/YesButtonMid");
      if (eng::GameObject* item = Find("ItemGetDialog/UIRoot/Canvas/Win"); item && item->activeInHierarchy())
        eng::test::TapOn("ItemGetDialog/UIRoot/Canvas/Win/Button");
    }
    return pages;
  }

  // Adds script rows (episode, seqNumber, command, speaker, message, numParam) to the story table.
  static void AddRows(const std::vector<std::tuple<int, int, int, int, std::string, int>>& rows) {
    nlohmann::json table = eng::AssetStore::instance().ReadJson("Data/MasterData/Story").value();
    for (const auto& [episode, seq, command, speaker, message, num] : rows) {
      const int id = episode * 100 + seq;
      table["recoards"].push_back({{"id_", id},
                                   {"value_", id},
                                   {"episode_", episode},
                                   {"seqNumber_", seq},
                                   {"command_", command},
                                   {"speaker_", speaker},
                                   {"message_", {{"JP", message}, {"EN", message}}},
                                   {"numParam_", num},
                                   {"numParam2_", 0},
                                   {"effectID_", 0},
                                   {"seID_", 0}});
      table["indexTable"][std::to_string(id)] = table["recoards"].size() - 1;
    }
    eng::AssetStore::instance().Overlay("Data/MasterData/Story", table.dump());
    MasterData::Story::SetTable(nullptr);
    MasterData::MasterDataExtension::Preprocess();
  }

  StorySystem* story = nullptr;
  StoryUICtrl* ui = nullptr;
};

TEST_F(StoryScreenTest, AMessagePagesByFourLinesAndEachPageWaitsForNext) {
  struct Case {
    std::string text;
    std::vector<std::string> pages;
  };
  const Case cases[] = {
      {"1\n2\n3\n4\n5\n6\n7\n8\n9", {"1\n2\n3\n4\n", "5\n6\n7\n8\n", "9\n"}},
      {"a\nb\nc\nd", {"a\nb\nc\nd\n"}},
      {"", {"\n"}},
  };
  for (const Case& c : cases) {
    ui->ShowMessage(c.text, MasterEnum::Person::Person_004);
    std::vector<std::string> pages;
    for (int i = 0; i < 600 && ui->showingMessage(); ++i) {
      Step();
      if (StoryWindow()->isShown() && StoryWindow()->IsCompletelyDisplayed()) {
        pages.push_back(StoryWindow()->contents());
        Step(30);
        EXPECT_TRUE(ui->showingMessage());  // waits for the button, not for time
        eng::test::TapOn(kStoryNext);
        Step(2);
      }
    }
    EXPECT_FALSE(ui->showingMessage());
    EXPECT_EQ(pages, c.pages) << c.text;
  }
}

TEST_F(StoryScreenTest, TheBandsTakeTwoSecondsToOpenAndTheirDurationToClose) {
  ui->OpenBlackBand();
  EXPECT_TRUE(ui->blackBandAnimating());
  StepSeconds(1.9);
  EXPECT_TRUE(ui->blackBandAnimating());
  StepSeconds(0.2);
  EXPECT_FALSE(ui->blackBandAnimating());
  ui->CloseBlackBand(-1.f);
  StepSeconds(0.9);
  EXPECT_TRUE(ui->blackBandAnimating());
  StepSeconds(0.2);
  EXPECT_FALSE(ui->blackBandAnimating());
  EXPECT_FALSE(Find("StoryUI/UIRoot/BlackBand")->activeSelf());
  ui->OpenBlackBand();
  ui->CloseBlackBand(0.f);
  EXPECT_FALSE(ui->blackBandAnimating());
}

TEST_F(StoryScreenTest, APictureOpensAndClosesThroughItsStates) {
  using S = StoryUICtrl::PictStatus;
  for (int id : {1, 9}) {  // 9 has no picture: the empty window still opens and closes
    ui->OpenPicture(id, false);
    EXPECT_EQ(ui->pictStatus(), S::Opening);
    ASSERT_TRUE(StepUntil([this] { return ui->isPictOpenCompletely(); }, 300));
    EXPECT_TRUE(Find("StoryUI/UIRoot/Picture")->activeSelf());
    ui->ClosePicture();
    EXPECT_EQ(ui->pictStatus(), S::Closing);
    ASSERT_TRUE(StepUntil([this] { return ui->isPictCloseCompletely(); }, 300));
    EXPECT_FALSE(Find("StoryUI/UIRoot/Picture")->activeSelf());
  }
  EXPECT_EQ(log().Count("StoryUICtrl: no story picture StoryPicture/story_09"), 1);
  // An album picture closes on the first touch after it has opened.
  ui->OpenPicture(2, true);
  ASSERT_TRUE(StepUntil([this] { return ui->isPictOpenCompletely(); }, 300));
  eng::test::TapOn("StoryUI/UIRoot/Picture/InputGuard");
  ASSERT_TRUE(StepUntil([this] { return ui->isPictCloseCompletely(); }, 300));
}

// A tutorial's tap arrow restricts taps to its button; a page shown meanwhile must still be closable,
// else the player is stuck behind it.
TEST_F(StoryScreenTest, APageClosesWhileTheTapArrowPointsAtAnotherButton) {
  UIButton* other = Find("ItemGetDialog/UIRoot/Canvas/Win/Button")->GetComponent<UIButton>();
  ASSERT_NE(other, nullptr);
  other->SetTapArrow();
  ASSERT_EQ(UIButton::tapArrowAttachedButton(), other);
  EXPECT_TRUE(ui->ShowTutorialIfNeverShow(MasterEnum::Tutorial::Tutorial_002, nullptr));
  ASSERT_TRUE(StepUntil([this] { return TutorialWindow()->IsCompletelyDisplayed(); }, 300));
  Step(60);
  eng::test::TapOn(kTutorialNext);
  EXPECT_TRUE(StepUntil([this] { return !ui->showingTutorial(); }, 120));
  EXPECT_EQ(UIButton::tapArrowAttachedButton(), other);
}

TEST_F(StoryScreenTest, ATutorialPageShowsItsRowOnceAndAMissingOneStillCounts) {
  int ended = 0;
  EXPECT_TRUE(ui->ShowTutorialIfNeverShow(MasterEnum::Tutorial::Tutorial_002, [&] { ++ended; }));
  ASSERT_TRUE(StepUntil([this] { return TutorialWindow()->isShown(); }, 120));
  eng::GameObject* page = Find("StoryUI/UIRoot/Tutorial/Tutorial_002(Clone)");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->transform()->Find("Title")->gameObject()->GetComponent<eng::Text>()->text(), "Feeding");
  EXPECT_EQ(page->transform()->Find("Explain/L2")->gameObject()->GetComponent<eng::Text>()->text(),
            "Food raises statuses.");
  EXPECT_FALSE(page->transform()->Find("Explain/L3")->gameObject()->GetComponent<eng::Text>()->enabled());
  EXPECT_EQ(page->transform()->Find("Decos/Deco2")->gameObject()->GetComponent<eng::Text>()->text(), "Status");
  EXPECT_FALSE(page->transform()->Find("Decos/Deco3")->gameObject()->GetComponent<eng::Text>()->enabled());
  Step(60);
  EXPECT_TRUE(ui->showingTutorial());
  ASSERT_TRUE(StepUntil([this] { return TutorialWindow()->IsCompletelyDisplayed(); }, 300));
  eng::test::TapOn(kTutorialNext);
  ASSERT_TRUE(StepUntil([this] { return !ui->showingTutorial(); }, 120));
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(SystemFlagData::GetTutorialFlag(2));
  EXPECT_FALSE(ui->ShowTutorialIfNeverShow(MasterEnum::Tutorial::Tutorial_002, [&] { ++ended; }));
  EXPECT_EQ(ended, 1);

  // A page whose template cannot be read still ends and counts as shown.
  eng::AssetStore::instance().Overlay("Tutorial/Tutorial_026", "not a page");
  EXPECT_TRUE(ui->ShowTutorialIfNeverShow(MasterEnum::Tutorial::Tutorial_026, [&] { ++ended; }));
  ASSERT_TRUE(StepUntil([this] { return !ui->showingTutorial(); }, 120));
  EXPECT_EQ(ended, 2);
  EXPECT_TRUE(SystemFlagData::GetTutorialFlag(26));
  EXPECT_EQ(log().Count("Tutorial page failed to load"), 1);
}

TEST_F(StoryScreenTest, CloseTutorialEndsThePagesWaitAndStillCounts) {
  int ended = 0;
  ui->ShowTutorial(MasterEnum::Tutorial::Tutorial_001, [&] { ++ended; });
  ASSERT_TRUE(StepUntil([this] { return TutorialWindow()->isShown(); }, 120));
  ui->CloseTutorial();
  ASSERT_TRUE(StepUntil([this] { return !ui->showingTutorial(); }, 3));
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(SystemFlagData::GetTutorialFlag(1));
  EXPECT_EQ(Find("StoryUI/UIRoot/Tutorial/Tutorial_001(Clone)"), nullptr);
}

TEST_F(StoryScreenTest, EveryTutorialPageShowsItsOwnPicture) {
  for (int32_t id = 1; id < static_cast<int32_t>(MasterEnum::Tutorial::MaxNum); ++id) {
    SCOPED_TRACE(id);
    ui->ShowTutorial(static_cast<MasterEnum::Tutorial>(id), nullptr);
    ASSERT_TRUE(StepUntil([this] { return TutorialWindow()->isShown(); }, 120));
    const std::string name = eng::sys::Format("Tutorial_{0:D3}", id);
    eng::GameObject* picture = Find("StoryUI/UIRoot/Tutorial/" + name + "(Clone)/Picture");
    ASSERT_NE(picture, nullptr);
    const eng::Sprite* sprite = picture->GetComponent<eng::Image>()->sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), eng::sys::Format("tutorial_{0:D3}", id));
    ui->CloseTutorial();
    ASSERT_TRUE(StepUntil([this] { return !ui->showingTutorial(); }, 3));
  }
}

TEST_F(StoryScreenTest, TheEventTitleFadesInAndOut) {
  bool done = false;
  struct Host : eng::Behaviour {};
  auto* host = eng::GameObject::Create("Host")->AddComponent<Host>();
  auto run = [](StoryUICtrl* ctrl, bool* flag) -> eng::Routine {
    co_await ctrl->CoShowEventTitle(*MasterData::Event::Select(MasterEnum::Event::Event_MainStory));
    *flag = true;
  };
  host->StartCoroutine(run(ui, &done));
  Step(2);
  auto* text = Find("StoryUI/UIRoot/EventTitle/Root/Text")->GetComponent<eng::Text>();
  EXPECT_EQ(text->text(), "Main story: The Dragon Valley");
  EXPECT_TRUE(StepUntil([&] { return done; }, 300));
  EXPECT_FALSE(Find("StoryUI/UIRoot/EventTitle")->activeSelf());
  EXPECT_EQ(Plays(SE::EventTitleAppear), 1);
}

// Bad script rows are logged and passed over; the player never waits for what does not exist and
// leaves the input on.
TEST_F(StoryScreenTest, BadScriptsEndWithTheInputOn) {
  AddRows({{691, 1, 3, 0, "", 0},  // no such command
           {691, 2, 1, 0, "after", 0},
           {692, 1, 1, 77, "who?", 0},  // no such speaker
           {693, 1, 4, 0, "", 7},       // no such picture
           {693, 2, 4, 0, "", 0},
           {694, 1, 5, 0, "", 26},   // a tutorial page that cannot be read
           {695, 1, 10, 0, "", 42},  // no such label
           {695, 2, 1, 0, "went on", 0}});
  struct Case {
    int episode;
    const char* logged;
    std::vector<std::string> pages;
  };
  const Case cases[] = {
      {691, "This StoryCommand is not implemented: 3", {"after\n"}},
      {692, nullptr, {"who?\n"}},
      {693, "StoryUICtrl: no story picture StoryPicture/story_07", {}},
      {694, "Tutorial page failed to load", {}},
      {695, "Jump target seqNumber is not found: 69501, target:42", {"went on\n"}},
      {696, nullptr, {}},  // no rows at all
  };
  eng::AssetStore::instance().Overlay("Tutorial/Tutorial_026", "not a page");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.episode);
    log().Clear();
    story->PlayEpisode(static_cast<Ep>(c.episode), {});
    EXPECT_EQ(PlayThrough(), c.pages);
    EXPECT_FALSE(story->isPlayingEpisode());
    if (c.logged != nullptr) {
      EXPECT_EQ(log().Count(c.logged), 1);
    }
    Step(120);
    EXPECT_TRUE(InputUnlocked());
    EXPECT_TRUE(Utility::IsEventSystemEnabled());
  }
}

}  // namespace
