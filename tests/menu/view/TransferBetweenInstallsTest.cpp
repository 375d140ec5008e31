// A transfer issued on the menu's screen of one install and restored by code on the boot scene of
// another, each with its data folder, through the shared store folder and through the local S3 server:
// a wrong password first gets the failure dialog, the right one restores the game; the used code then
// gets the failure dialog on a third install.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/sys/File.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "foundation/MasterEnum/SystemFlag.h"
#include "menu/view/MenuFixture.h"
#include "menu/view/TransferFixture.h"
#include "services/MotoServer.h"
#include "story/view/BootScene.h"
#include "story/view/UIDataRestoreModule.h"

namespace {

namespace fs = std::filesystem;
using Boot::UIDataRestoreModule;
using Result = UIDataRestoreModule::Result;

constexpr const char* kTrans = "MISC/UIRoot/DataTrans/";
constexpr auto kPrivacy = static_cast<int32_t>(MasterEnum::SystemFlag::SystemFlag_PrivacyPolicy);

class TransferBetweenInstallsTest : public TransferFixture<MenuFixture>,
                                    public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    TransferFixture::SetUp();
    if (GetParam() == "S3") {
      if (!test::MotoServer::available()) GTEST_SKIP() << "moto_server is not on PATH: the S3 tests need it";
      moto = std::make_unique<test::MotoServer>();
      ASSERT_TRUE(moto->Start());
      ASSERT_TRUE(moto->CreateBucket());
      moto->UseInSettings();
    } else {
      // Outside both data folders, as one machine's two installs would share it.
      Settings::instance().Set("S3StorageFolder", (dataDir.string() + "-store"));
    }
  }
  void TearDown() override {
    TransferFixture::TearDown();
    for (const char* suffix : {"-store", "-second", "-third"}) fs::remove_all(dataDir.string() + suffix);
    moto.reset();
  }

  std::string TextOf(const std::string& path) { return Find(path)->GetComponent<eng::Text>()->text(); }

  // The first install issues a transfer; gives the user id and password the screen shows.
  std::pair<std::string, std::string> Issue(const std::string& password) {
    EXPECT_NE(EnterGarden(), nullptr);
    EXPECT_TRUE(eng::test::TapOn(kFooterMenu));
    EXPECT_TRUE(StepUntil([] { return Idle() && MenuLayer() == "Default"; }, 1200));
    TapOpened("MISC/UIRoot/Default/Button2");
    TapOpened(std::string(kTrans) + "Panel1/ConfirmButton");
    TapOpened(std::string(kTrans) + "Panel1/DecideButton");
    Find(std::string(kTrans) + "Panel2/PasswdField")->GetComponent<eng::InputField>()->text(password);
    TapOpened(std::string(kTrans) + "Panel2/YesButton");
    EXPECT_TRUE(StepUntilCloud([&] { return Shown(std::string(kTrans) + "Panel3"); }));
    std::pair<std::string, std::string> shown{TextOf(std::string(kTrans) + "Panel3/UserIDFrame/Code"),
                                              TextOf(std::string(kTrans) + "Panel3/PasswdFrame/Code")};
    TapOpened(std::string(kTrans) + "Panel3/CloseButton");
    EXPECT_TRUE(StepUntil([] { return Idle() && MenuLayer() == "Default"; }));
    return shown;
  }

  // From here on the process runs as a new install with this data folder, its consent given, on its boot
  // scene's restore offer; the scenes of the install before are gone.
  void BootNewInstall(const fs::path& folder) {
    SceneSystem::instance()->DestroyAllLoadedScene();
    Step();
    fs::create_directories(folder);
    eng::Application::SetPersistentDataPath(folder.string());
    EXPECT_EQ(GameDataManager::instance()->LoadGameDataStep(), std::nullopt);
    GameData::current()->systemFlagData->SetFlag(kPrivacy, true);
    EXPECT_TRUE(eng::SceneManager::LoadScene("Boot", eng::LoadSceneMode::Single).IsValid());
    EXPECT_TRUE(StepUntil([] { return DialogText() == LTX::DataRestore_Dialog1(); }));
    TapOpened(kYes);
    EXPECT_TRUE(StepUntil([&] { return Shown(std::string(kRestoreForm) + "/NextButton"); }));
  }
  void Restore(const std::string& userID, const std::string& password) {
    EnterRestoreField("UserIDField", userID);
    EnterRestoreField("PasswdField", password);
    TapOpened(std::string(kRestoreForm) + "/NextButton");
  }
  // The restore's failure dialog naming its cause, answered with a retry.
  void ExpectFailureDialog(Result result) {
    const std::string expected = eng::sys::Format(LTX::DataRestore_Fail(), UIDataRestoreModule::ResultName(result));
    EXPECT_TRUE(StepUntilCloud([&] { return DialogText() == expected; })) << DialogText();
    EXPECT_EQ(Boot::BootScene::instance()->dataRestore()->result(), result);
    TapOpened(kYes);
    EXPECT_TRUE(StepUntil([&] { return Shown(std::string(kRestoreForm) + "/NextButton"); }));
  }
  static std::shared_ptr<GameData> SavedGame(const fs::path& folder) {
    const auto bytes = eng::sys::File::ReadAllBytes((folder / "Daza.sd").string());
    return bytes.value ? GameDataManager::Load<GameData>(*bytes.value) : nullptr;
  }

  std::unique_ptr<test::MotoServer> moto;
};

TEST_P(TransferBetweenInstallsTest, ACodeIssuedInOneFolderRestoresTheGameInAnotherOnce) {
  game->__money = 4321;
  const std::string uuid = *game->uuid;
  const auto [userID, password] = Issue("move2you");
  ASSERT_EQ(userID.size(), 8u);
  ASSERT_EQ(password, "move2you");

  const fs::path second = dataDir.string() + "-second";
  BootNewInstall(second);
  Restore(userID, "wrong99");
  ExpectFailureDialog(Result::DownloadError);
  EXPECT_FALSE(fs::exists(second / "Daza.sd"));
  Restore(userID, password);
  ASSERT_TRUE(StepUntilCloud([] { return DialogText() == LTX::DataRestore_Success(); }));
  TapOpened(kOk);
  EXPECT_TRUE(eng::Application::quitRequested());
  const auto restored = SavedGame(second);
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->uuid, uuid);
  EXPECT_EQ(restored->GetMoney(), 4321);
  if (GetParam() == "folder") {
    const fs::path store = dataDir.string() + "-store/scalegrove";
    EXPECT_FALSE(fs::exists(store / "a" / (userID + "-" + password)));
    EXPECT_TRUE(fs::exists(store / "b" / (userID + "-" + password)));
  }

  // The code is used up: a third install is refused and keeps its new game.
  const fs::path third = dataDir.string() + "-third";
  BootNewInstall(third);
  Restore(userID, password);
  ExpectFailureDialog(Result::DownloadError);
  const auto kept = SavedGame(third);
  EXPECT_TRUE(kept == nullptr || kept->uuid != uuid);
}

INSTANTIATE_TEST_SUITE_P(Stores, TransferBetweenInstallsTest, ::testing::Values("folder", "S3"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
