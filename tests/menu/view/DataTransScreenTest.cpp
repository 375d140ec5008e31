// The data-transfer screen frame by frame on the folder store: the notice, the password rules, the
// upload with its credentials and copy, a failed upload given up or retried, an issued transfer shown,
// expired, deleted or kept after a failed deletion, and the back key on every panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "app/FooterUICtrl.h"
#include "app/HeaderUICtrl.h"
#include "engine/core/Application.h"
#include "engine/sys/File.h"
#include "engine/ui/InputField.h"
#include "foundation/LTX.h"
#include "menu/DataTransRecord.h"
#include "menu/view/MenuFixture.h"
#include "menu/view/TransferFixture.h"
#include "menu/view/UIMISC_DataTrans.h"
#include "savedata/BackupContainer.h"
#include "savedata/DataBackupInfo.h"
#include "services/Clipboard.h"
#include "services/WebPage.h"
#include "ui/UIButton.h"

namespace {

namespace fs = std::filesystem;
using MISC::DataTransRecord;

// The class's own Shown, Interactive and Tap put this in front of the path, so the tests name a
// node from the panel on, as in "Panel1/DecideButton".
constexpr const char* kTrans = "MISC/UIRoot/DataTrans/";
constexpr const char* kPassword = "pass1234";

class DataTransScreenTest : public TransferFixture<MenuFixture> {
 protected:
  void SetUp() override {
    TransferFixture::SetUp();
    // The user ID on the screen is the first eight characters of this in capitals: 1a2b3c4d
    // becomes 1A2B3C4D. The constants at the end of the class rely on it.
    game->uuid = "1a2b3c4d-5e6f-4a0b-8c9d-0123456789ab";
  }

  // The menu's data-transfer entry, from the garden.
  void OpenTransfer() {
    // The layer's name is empty while the menu is not the current scene. Only then is the way
    // through the garden needed, so a test can call this again after the screen has closed.
    if (MenuLayer().empty()) {
      ASSERT_NE(EnterGarden(), nullptr);
      ASSERT_TRUE(eng::test::TapOn(kFooterMenu));
    }
    ASSERT_TRUE(StepUntil([] { return Idle() && MenuLayer() == "Default"; }, 1200));
    Step(3);
    ASSERT_TRUE(eng::test::TapOn("MISC/UIRoot/Default/Button2"));
    ASSERT_TRUE(StepUntil([] { return Idle() && MenuLayer() == "DataTrans"; }));
    Step(3);
  }
  // Hides the fixture's Shown, and the Tap below hides the one that takes a number. Nodes outside
  // this screen need another way in.
  bool Shown(const std::string& path) { return MenuFixture::Shown(kTrans + path); }
  bool Interactive(const std::string& path) {
    eng::GameObject* go = Find(kTrans + path);
    UIButton* button = go ? go->GetComponent<UIButton>() : nullptr;
    return button != nullptr && button->IsInteractable();
  }
  void Tap(const std::string& path) {
    ASSERT_TRUE(eng::test::TapOn(kTrans + path)) << path;
    Step(3);
  }
  eng::InputField* Field() { return Find(std::string(kTrans) + "Panel2/PasswdField")->GetComponent<eng::InputField>(); }
  std::string Code(const char* frame) {
    return Find(std::string(kTrans) + "Panel3/" + frame + "/Code")->GetComponent<eng::Text>()->text();
  }
  // The notice read and decided, the password typed and sent.
  void SendPassword(const std::string& password) {
    // After an upload has been given up the password panel is still showing, so the notice is
    // passed over and the same helper serves for the second try.
    if (!Shown("Panel2")) {
      ASSERT_TRUE(Shown("Panel1"));
      Tap("Panel1/ConfirmButton");
      Tap("Panel1/DecideButton");
    }
    ASSERT_TRUE(Shown("Panel2"));
    // The text goes straight into the field. The frame after it lets the screen judge the new
    // password before Yes is pressed.
    Field()->text(password);
    Step();
    Tap("Panel2/YesButton");
  }
  // The code inside the game record of a stored container.
  std::optional<std::string> CodeInside(const fs::path& file) {
    // A file that is missing, cannot be unpacked or holds no readable game record gives nullopt,
    // the same as a record without a code. The record is read from the request, with extraction to
    // storage switched off.
    const auto bytes = eng::sys::File::ReadAllBytes(file.string());
    if (!bytes.value) return std::nullopt;
    BackupContainer::UnzipExistingDataRequest request;
    request.extractToStorage = false;
    if (!BackupContainer::UnzipExistingData(*bytes.value, request, dataDir)) return std::nullopt;
    const auto inside = request.DeserializeGameData();
    return inside ? inside->dataBackupInfo->backupCode : std::nullopt;
  }
  // The record as the save file holds it.
  static std::optional<std::string> SavedCode() {
    // Also gives nullopt when there is no save file, so an expected nullopt means that no code is
    // stored, not that a save was made.
    const auto bytes = eng::sys::File::ReadAllBytes(GameDataManager::savePath());
    const auto saved = bytes.value ? GameDataManager::Load<GameData>(*bytes.value) : nullptr;
    return saved && saved->dataBackupInfo ? saved->dataBackupInfo->backupCode : std::nullopt;
  }

  const std::string userID = "1A2B3C4D";
  // The code joins user ID and password with a hyphen, "1A2B3C4D-pass1234", and is also the name
  // of the stored object in the store's folder "a".
  const std::string code = userID + "-" + kPassword;
};

TEST_F(DataTransScreenTest, TheNoticeMustBeOpenedBeforeDecideEachTimeThePanelShows) {
  OpenTransfer();
  EXPECT_EQ(LayoutMisses(), 0);
  ASSERT_TRUE(Shown("Panel1"));
  EXPECT_FALSE(FooterUICtrl::instance()->isShown());
  EXPECT_FALSE(HeaderUICtrl::instance()->seqWinShown());
  // Decide stays disabled until the notice has been opened. Going on to the password and coming
  // back with No disables it again, so one reading does not count for the next showing.
  EXPECT_FALSE(Interactive("Panel1/DecideButton"));
  Tap("Panel1/ConfirmButton");
  ASSERT_FALSE(WebPage::opened().empty());
  EXPECT_EQ(WebPage::opened().back(), "https://scalegrove.example/phone/switch");
  EXPECT_TRUE(Interactive("Panel1/DecideButton"));
  Tap("Panel1/DecideButton");
  EXPECT_FALSE(Shown("Panel1"));
  ASSERT_TRUE(Shown("Panel2"));
  Tap("Panel2/NoButton");
  ASSERT_TRUE(Shown("Panel1"));
  EXPECT_FALSE(Interactive("Panel1/DecideButton"));
  Tap("Panel1/CloseButton");
  ASSERT_TRUE(StepUntil([] { return Idle() && MenuLayer() == "Default"; }));
  EXPECT_TRUE(FooterUICtrl::instance()->isShown());
}

TEST_F(DataTransScreenTest, YesIsOfferedOnlyForFourToTwelveASCIILettersOrDigits) {
  OpenTransfer();
  Tap("Panel1/ConfirmButton");
  Tap("Panel1/DecideButton");
  struct Case {
    const char* password;
    bool accepted;
  };
  // Both ends of the range are tried from either side: 3 and 13 characters are refused, 4 and 12
  // accepted. The hyphen, the space and the Japanese letters come in passwords of a fitting
  // length, so there it is the kind of character that is refused.
  for (const Case& c :
       {Case{"abc", false}, Case{"abcd", true}, Case{"Ab3456789012", true}, Case{"Ab34567890123", false},
        Case{"pass-123", false}, Case{"pass 123", false}, Case{"パス1234", false}, Case{"", false}}) {
    Field()->text(c.password);
    Step();
    EXPECT_EQ(Interactive("Panel2/YesButton"), c.accepted) << c.password;
  }
}

TEST_F(DataTransScreenTest, AnUploadShowsTheCredentialsStoresThemAndCopiesThem) {
  OpenTransfer();
  SendPassword(kPassword);
  // The caution stands while the upload runs and must be gone once the credentials show.
  EXPECT_EQ(DialogText(), LTX::MISC_DataBackup_Caution());
  ASSERT_TRUE(StepUntilCloud([&] { return Shown("Panel3"); }));
  EXPECT_FALSE(DialogWindow::isOpen());
  EXPECT_EQ(Code("UserIDFrame"), userID);
  EXPECT_EQ(Code("PasswdFrame"), kPassword);
  // The code must be in the record packed into the container as well as in the live data and the
  // save file, so it has to be set before the container is built.
  EXPECT_EQ(CodeInside(cloud / "a" / code), code);
  EXPECT_EQ(game->dataBackupInfo->backupCode, code);
  EXPECT_EQ(game->dataBackupInfo->backupDate(), GameClock::Now());
  EXPECT_EQ(SavedCode(), code);
  Tap("Panel3/CopyButton");
  EXPECT_EQ(Clipboard::text(), "UserID:1A2B3C4D\nPassword:pass1234");
  Tap("Panel3/CloseButton");
  ASSERT_TRUE(StepUntil([] { return Idle() && MenuLayer() == "Default"; }));
  EXPECT_TRUE(FooterUICtrl::instance()->isShown());
  EXPECT_TRUE(HeaderUICtrl::instance()->seqWinShown());
}

TEST_F(DataTransScreenTest, AFailedUploadGivenUpStoresNoCodeAndARetryCarriesTheCodeAgain) {
  // A file where the store's folder should be: every write to the store fails.
  fs::create_directories(dataDir / "CloudStorage");
  // The unnamed stream closes at the end of the statement, so the file is in place before the
  // screen first turns to the store.
  std::ofstream(cloud) << "not a folder";
  OpenTransfer();
  SendPassword(kPassword);
  ASSERT_TRUE(StepUntilCloud([] { return DialogText() == LTX::MISC_DataBackup_Error2(); }));
  Answer(true);  // retried, and failed again
  ASSERT_TRUE(StepUntilCloud([] { return DialogText() == LTX::MISC_DataBackup_Error2(); }));
  Answer(false);
  ASSERT_TRUE(StepUntil([&] { return Shown("Panel2"); }));
  // Giving up returns to an empty password field, and no trace of the code may stay in the live
  // data or in the save file.
  EXPECT_EQ(Field()->text(), "");
  EXPECT_FALSE(Interactive("Panel2/YesButton"));
  EXPECT_FALSE(game->dataBackupInfo->isBackedUp());
  EXPECT_EQ(SavedCode(), std::nullopt);

  // The store mended, a retry uploads a container whose record carries the code.
  SendPassword(kPassword);
  ASSERT_TRUE(StepUntilCloud([] { return DialogText() == LTX::MISC_DataBackup_Error2(); }));
  // The blocking file is removed while the error dialog is still open, so the retry answered next
  // is the first one that can succeed.
  fs::remove(cloud);
  Answer(true);
  ASSERT_TRUE(StepUntilCloud([&] { return Shown("Panel3"); }));
  // The attempt before this one failed, so this shows that the retry's container was packed with
  // the code in its record.
  EXPECT_EQ(CodeInside(cloud / "a" / code), code);
  EXPECT_EQ(SavedCode(), code);
}

TEST_F(DataTransScreenTest, AnIssuedTransferIsShownForThirtyDaysAndCanBeDeleted) {
  fs::create_directories(cloud / "a");
  // The content does not matter: the test checks only that the object is there or gone.
  std::ofstream(cloud / "a" / code) << "container";
  game->dataBackupInfo->backupCode = code;
  // An age of 29 days and 23 hours leaves one hour of the thirty days, which is counted as one day
  // left.
  game->dataBackupInfo->backupDate(GameClock::Now() - eng::sys::TimeSpan::FromDays(29) -
                                   eng::sys::TimeSpan::FromHours(23));
  const auto issued = DataTransRecord::CheckIssued(*game->dataBackupInfo, GameClock::Now());
  ASSERT_TRUE(issued);
  ASSERT_EQ(issued->daysLeft, 1);

  // Kept: the screen closes again.
  OpenTransfer();
  ASSERT_EQ(DialogText(), DataTransRecord::IssuedMessage(*issued));
  EXPECT_FALSE(Shown("Panel1"));
  // In the first dialog yes keeps the transfer and no leads to deletion. In the confirmation that
  // follows, yes deletes, so a deletion is answered with no and then yes.
  Answer(true);
  ASSERT_TRUE(StepUntil([] { return Idle() && MenuLayer() == "Default"; }));
  EXPECT_TRUE(game->dataBackupInfo->isBackedUp());

  // Delete, then not confirmed: kept.
  OpenTransfer();
  Answer(false);
  ASSERT_EQ(DialogText(), LTX::MISC_DataBackup_DeleteBackupConfirm());
  Answer(false);
  ASSERT_TRUE(StepUntil([] { return Idle() && MenuLayer() == "Default"; }));
  EXPECT_TRUE(game->dataBackupInfo->isBackedUp());

  // Deleted: the object and the record go.
  OpenTransfer();
  Answer(false);
  Answer(true);
  // The deletion goes through the store, so this wait has to let the store's work go on as well as
  // the frames.
  ASSERT_TRUE(StepUntilCloud([] { return Idle() && MenuLayer() == "Default"; }));
  EXPECT_FALSE(fs::exists(cloud / "a" / code));
  EXPECT_FALSE(game->dataBackupInfo->isBackedUp());
  EXPECT_EQ(SavedCode(), std::nullopt);
}

TEST_F(DataTransScreenTest, AFailedDeletionGivenUpKeepsTheTransferOnRecord) {
  fs::create_directories(dataDir / "CloudStorage");
  std::ofstream(cloud) << "not a folder";
  game->dataBackupInfo->Set(code);
  OpenTransfer();
  Answer(false);
  Answer(true);
  ASSERT_TRUE(StepUntilCloud([] { return DialogText() == LTX::MISC_DataBackup_DeleteBackupError(); }));
  Answer(true);  // retried, and failed again
  ASSERT_TRUE(StepUntilCloud([] { return DialogText() == LTX::MISC_DataBackup_DeleteBackupError(); }));
  Answer(false);
  ASSERT_TRUE(StepUntil([] { return Idle() && MenuLayer() == "Default"; }));
  // The record may be cleared only after the store has deleted the object. With the deletion given
  // up, the code must still be there to show and to try again.
  EXPECT_EQ(game->dataBackupInfo->backupCode, code);
}

TEST_F(DataTransScreenTest, ATransferThirtyDaysOldIsClearedAndANewOneOffered) {
  game->dataBackupInfo->backupCode = code;
  // Exactly thirty days is already too old, while an hour less is still shown, as the test of the
  // issued transfer has it.
  game->dataBackupInfo->backupDate(GameClock::Now() - eng::sys::TimeSpan::FromDays(30));
  OpenTransfer();
  EXPECT_FALSE(DialogWindow::isOpen());
  EXPECT_TRUE(Shown("Panel1"));
  EXPECT_FALSE(game->dataBackupInfo->isBackedUp());
}

TEST_F(DataTransScreenTest, TheBackKeyOnAnyPanelClosesTheScreenAndShowsHeaderAndFooter) {
  // Panel3 comes last because reaching it uploads and leaves a code on record. A later opening
  // would then meet the dialog for an issued transfer in place of the first panel.
  for (const char* panel : {"Panel1", "Panel2", "Panel3"}) {
    SCOPED_TRACE(panel);
    OpenTransfer();
    if (std::string(panel) == "Panel2") {
      Tap("Panel1/ConfirmButton");
      Tap("Panel1/DecideButton");
    }
    if (std::string(panel) == "Panel3") {
      game->dataBackupInfo->Clear();
      SendPassword(kPassword);
      ASSERT_TRUE(StepUntilCloud([&] { return Shown("Panel3"); }));
    }
    ASSERT_TRUE(Shown(panel));
    EXPECT_FALSE(FooterUICtrl::instance()->isShown());
    eng::test::PressBack();
    ASSERT_TRUE(StepUntil([] { return Idle() && MenuLayer() == "Default"; }));
    EXPECT_TRUE(FooterUICtrl::instance()->isShown());
    EXPECT_TRUE(HeaderUICtrl::instance()->seqWinShown());
  }
}

}  // namespace
