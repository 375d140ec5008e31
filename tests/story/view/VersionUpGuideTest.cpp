// The version-up guide on saves of older releases written by the record writers: the backup holds the
// save as it was, the migrations run once, the save is stamped and the boot routes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/GameUiFixture.h"
#include "app/SceneSystem.h"
#include "foundation/AppConst.h"
#include "foundation/Layout.h"
#include "foundation/MasterEnum/Item.h"
#include "foundation/MasterEnum/SystemFlag.h"
#include "savedata/BackupContainer.h"
#include "savedata/CryptoKeys.h"
#include "story/LaunchRoute.h"
#include "story/view/VersionUpGuide.h"
#include "ui/DialogWindow.h"

namespace {

namespace fs = std::filesystem;
constexpr auto kItem = MasterEnum::Item::Item_0131;

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class VersionUpGuideTest : public GameUiTest {
 protected:
  void SetUp() override {
    GameUiTest::SetUp();
    Settings::instance().Set(CryptoKeys::BackupDataKeySetting, "test-backup-key-0123456789abcdef");
  }
  // A started game of that release, written to its file and loaded again as a start would.
  void SaveOfRelease(int32_t release) {
    game->releaseVer = release;
    game->storyProgress = StoryProgress::DoneTutorial;
    game->systemFlagData->SetFlag(static_cast<int32_t>(MasterEnum::SystemFlag::SystemFlag_GameInit), true);
    ASSERT_TRUE(GameDataManager::instance()->SaveGameData());
    ASSERT_EQ(GameDataManager::instance()->LoadGameDataStep(), std::nullopt);
    game = GameData::current();
    ASSERT_EQ(game->releaseVer, release);
  }
  // Through the guide, answering every dialog with its first button (No for the update page), until it
  // asks for the boot scene.
  void RunGuide() {
    SceneSystem::instance()->ChangeScene(SceneName::VersionUpGuide, false);
    for (int frame = 0; frame < 20000; ++frame) {
      Step();
      const auto& asked = SceneSystem::instance()->changeSceneParam();
      if (asked.nextScene == SceneName::Boot) return;
      if (!DialogWindow::isOpen() || frame % 40 != 0) continue;
      DialogWindow* dialog = DialogWindow::instance();
      const eng::Transform* no = Layout::Find(dialog->transform(), "DialogCanvas/Root/Buttons/NoButton");
      if (no != nullptr && no->gameObject()->activeSelf()) {
        dialog->OnClickNo();
      } else {
        dialog->OnClickYes();
      }
    }
    FAIL() << "the guide did not go back to the boot scene";
  }
};

TEST_F(VersionUpGuideTest, AReleaseOneSaveIsBackedUpAsItWasMigratedOnceAndStamped) {
  SaveOfRelease(1);
  RunGuide();
  // The backup holds the save as the older release left it.
  GameDataManager::UnzipExistingDataRequest request;
  request.extractToStorage = false;
  ASSERT_TRUE(GameDataManager::UnzipExistingData(ReadBytes(dataDir / "backup.sd"), request));
  const auto backedUp = request.DeserializeGameData();
  ASSERT_TRUE(backedUp);
  EXPECT_EQ(backedUp->releaseVer, 1);
  // The file holds the migrated, stamped save; the next start does not pass through the guide again.
  ASSERT_EQ(NewStore().LoadGameDataStep(), std::nullopt);
  const auto loaded = GameData::current();
  EXPECT_EQ(loaded->releaseVer, AppConst::ReleaseVersion);
  EXPECT_EQ(loaded->inventory->GetItemNum(kItem), 5);
  EXPECT_NE(Boot::LaunchRoute::For(*loaded, nullptr).kind, Boot::LaunchRoute::Kind::VersionUp);
}

TEST_F(VersionUpGuideTest, AReleaseFiveSaveSkipsTheUpdatePageAndTheOlderMigrations) {
  SaveOfRelease(5);
  RunGuide();
  EXPECT_EQ(log().Count("VersionUpGuid GameData.current.releaseVer < 2"), 0);
  ASSERT_EQ(NewStore().LoadGameDataStep(), std::nullopt);
  EXPECT_EQ(GameData::current()->releaseVer, AppConst::ReleaseVersion);
  EXPECT_EQ(GameData::current()->inventory->GetItemNum(kItem), 0);
  EXPECT_TRUE(fs::exists(dataDir / "backup.sd"));
}

}  // namespace
