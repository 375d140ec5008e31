// The load-failure report as the system set-up runs it: the question, the upload under "c/", the
// support mail and the quit.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/LoadFailureFlow.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/sys/File.h"
#include "foundation/LocalizeTextHelper.h"
#include "savedata/BackupContainer.h"
#include "savedata/Crypto.h"
#include "savedata/CryptoKeys.h"
#include "savedata/LoadFailureReport.h"
#include "savedata/SaveTestFixture.h"
#include "services/MailOutbox.h"
#include "ui/DialogWindow.h"

namespace {

namespace fs = std::filesystem;

class LoadFailureFlowTest : public SaveTestFixture {
 protected:
  void SetUp() override {
    SaveTestFixture::SetUp();
    eng::AssetStore::instance().SetRoot(std::string(SCALEGROVE_SOURCE_DIR) + "/assets");
    LocalizeTextHelper::Load(Language::EN);
    eng::Application::SetTemporaryCachePath((dataDir / "cache").string());
    fs::create_directories(dataDir / "cache");
    Settings::instance().Set("BackupDataCryptoKey", "backup-key-for-tests-0123456789a");
    std::ofstream(File("Daza.sd"), std::ios::binary) << "not a save file at all";
    static LoadFailureFlow loadFailureFlow;
    GameDataManager::LoadFailureHandler::slot().Install(&loadFailureFlow);
    store = &NewStore();
    load = store->StartCoroutine(store->CoLoadGameData());
    Step();
  }
  // Steps (the upload runs on its worker meanwhile) until the quit notice shows, then closes it.
  void CloseTheQuitNotice() {
    StepUntil([] { return DialogWindow::isOpen(); }, 1'000'000);
    ASSERT_FALSE(eng::Application::quitRequested());
    DialogWindow::instance()->OnClickYes();
    Step();
  }
  // The load-failure channel, each line cut after the step code's line: the error text that follows
  // names the exception's type.
  std::vector<std::string> LoadFailureLines() {
    std::vector<std::string> lines;
    for (const auto& e : log().entries()) {
      if (e.channel != LoadFailureReport::kLogChannel) continue;
      const size_t code = e.message.find("\nload");
      lines.push_back(code == std::string::npos ? e.message : e.message.substr(0, e.message.find('\n', code + 1) + 1));
      if (code != std::string::npos) {
        EXPECT_GT(e.message.size(), lines.back().size()) << "no cause: " << e.message;
      }
    }
    return lines;
  }
  fs::path Uploads() const { return dataDir / "CloudStorage" / "scalegrove" / "c"; }

  GameDataManager* store = nullptr;
  eng::Coroutine load;
};

TEST_F(LoadFailureFlowTest, NoQuitsWithoutUploadOrMail) {
  ASSERT_TRUE(DialogWindow::isOpen());
  DialogWindow::instance()->OnClickNo();
  Step();
  CloseTheQuitNotice();
  EXPECT_TRUE(eng::Application::quitRequested());
  EXPECT_EQ(eng::Application::exitCode(), 1);
  EXPECT_TRUE(load.done());
  EXPECT_TRUE(MailOutbox::instance().opened().empty());
  EXPECT_FALSE(fs::exists(Uploads()));
  EXPECT_EQ(LoadFailureLines(), (std::vector<std::string>{
                                    "the saved game could not be loaded from " + File("Daza.sd") + "\nload1-1\n",
                                    "no report sent: the answer was not Yes",
                                }));
}

TEST_F(LoadFailureFlowTest, YesUploadsTheSaveFilesMailsTheCodeAndQuits) {
  ASSERT_TRUE(DialogWindow::isOpen());
  DialogWindow::instance()->OnClickYes();
  Step();
  CloseTheQuitNotice();
  EXPECT_TRUE(eng::Application::quitRequested());
  EXPECT_EQ(eng::Application::exitCode(), 1);
  EXPECT_FALSE(fs::exists(dataDir / "cache" / "__upload"));  // the packed copy went up and is gone

  ASSERT_TRUE(fs::is_directory(Uploads()));
  const auto upload = fs::directory_iterator(Uploads())->path();
  const std::string code = upload.filename().string();
  ASSERT_EQ(MailOutbox::instance().opened().size(), 1u);
  const std::string& mail = MailOutbox::instance().opened()[0];
  EXPECT_NE(mail.find(code + "%20%2F%20True"), std::string::npos);  // the code and the upload flag

  // The damaged files as they are, which a restore would refuse.
  const auto plain = Crypto::Decrypt(*eng::sys::File::ReadAllBytes(upload.string()).value, CryptoKeys::BackupDataKey());
  ASSERT_TRUE(plain);
  std::vector<BackupContainer::Item> items;
  ASSERT_EQ(BackupContainer::Read(*plain, items), BackupContainer::Result::Ok);
  const std::string damaged = "not a save file at all";
  EXPECT_EQ(items[0].data, std::vector<uint8_t>(damaged.begin(), damaged.end()));
  std::ifstream in(File("Daza.sd"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);  // never changed

  // The person reads the file, the cause, where the save files went and where the mail is.
  const auto lines = LoadFailureLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "the saved game could not be loaded from " + File("Daza.sd") + "\nload1-1\n");
  EXPECT_EQ(lines[1], "load-failure report " + code + ": save files packed into " +
                          (dataDir / "cache" / "__upload").string() + "; uploaded to the cloud storage folder " +
                          (dataDir / "CloudStorage").string());
  EXPECT_EQ(lines[2], "the support mail is in " + (dataDir / "outbox").string());
}

}  // namespace
