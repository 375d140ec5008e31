// A save that cannot be written tells the player where and why, once; the game keeps its progress in
// memory and the next save writes it.
#include <gtest/gtest.h>

#include "GameUiFixture.h"
#include "app/SaveFailureNotice.h"
#include "engine/ui/Text.h"
#include "savedata/LimitedFileSystem.h"
#include "ui/DialogWindow.h"

namespace {

class SaveFailureNoticeTest : public GameUiTest {
 protected:
  void SetUp() override {
    GameUiTest::SetUp();
    GameDataManager::SaveFailureHandler::slot().Install(&notice);
  }
  void TearDown() override {
    FileLayer::slot().Install(nullptr);
    GameUiTest::TearDown();
  }
  static std::string DialogText() {
    auto* text = Layout::RequireRecursive<eng::Text>(DialogWindow::instance()->transform(), "MessageText");
    return text ? text->text() : std::string();
  }
  // Answers the open notice and lets the frame end.
  void Answer() {
    ASSERT_TRUE(DialogWindow::isOpen());
    DialogWindow::instance()->OnClickYes();
    Step(30);
  }
  int32_t TurnsOnDisk() {
    FileLayer::slot().Install(nullptr);
    auto& store = NewStore();
    EXPECT_EQ(store.LoadGameDataStep(), std::nullopt);
    return GameData::current()->totalTurn;
  }

  SaveFailureNotice notice;
};

}  // namespace

TEST_F(SaveFailureNoticeTest, AFailedSaveShowsOneNoticeAndTheNextSaveTriesAgain) {
  game->totalTurn = 5;
  GameData::Save();
  Step();
  EXPECT_FALSE(DialogWindow::isOpen());

  struct Case {
    const char* what;
    std::shared_ptr<LimitedFileSystem> fs;
    const char* cause;
  };
  const Case cases[] = {{"a read-only folder", LimitedFileSystem::ReadOnly(), "Read-only file system"},
                        {"a full folder", LimitedFileSystem::Full(100), "No space left on device"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FileLayer::slot().Install(c.fs);
    game->totalTurn += 1;
    GameData::Save();
    GameData::Save();  // a second failure while the notice is up adds none
    Step();
    ASSERT_TRUE(DialogWindow::isOpen());
    EXPECT_NE(DialogText().find(GameDataManager::saveFolder()), std::string::npos) << DialogText();
    EXPECT_NE(DialogText().find(c.cause), std::string::npos) << DialogText();
    Answer();
    EXPECT_FALSE(DialogWindow::isOpen());
    EXPECT_EQ(GameData::current()->totalTurn, game->totalTurn);
  }

  // The disk writable again: the next save writes the progress kept in memory, with no notice.
  FileLayer::slot().Install(nullptr);
  GameData::Save();
  Step();
  EXPECT_FALSE(DialogWindow::isOpen());
  EXPECT_EQ(TurnsOnDisk(), 7);
}

TEST_F(SaveFailureNoticeTest, TheNoticeWaitsForTheQuestionOpenAtTheTime) {
  DialogWindow::OpenYesNo("Shall we?");
  FileLayer::slot().Install(LimitedFileSystem::ReadOnly());
  GameData::Save();
  Step(10);
  EXPECT_EQ(DialogText(), "Shall we?");
  Answer();
  ASSERT_TRUE(DialogWindow::isOpen());
  EXPECT_NE(DialogText().find("Read-only file system"), std::string::npos) << DialogText();
  Answer();
  EXPECT_FALSE(DialogWindow::isOpen());
}

TEST_F(SaveFailureNoticeTest, TheNoticeNamesTheFolderAndTheCauseInBothLanguages) {
  const std::string english = SaveFailureNotice::Message("/data/folder", "the cause");
  LocalizeTextHelper::Load(Language::JP);
  const std::string japanese = SaveFailureNotice::Message("/data/folder", "the cause");
  for (const std::string& text : {english, japanese}) {
    EXPECT_NE(text.find("/data/folder"), std::string::npos) << text;
    EXPECT_NE(text.find("the cause"), std::string::npos) << text;
  }
  EXPECT_NE(english, japanese);
}
