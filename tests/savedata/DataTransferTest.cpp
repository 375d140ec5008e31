// A transfer end to end: the save files of one data folder are packed, uploaded under "a/" + the
// backup code, fetched, checked, written into an empty data folder, and only then moved to "b/".
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/sys/File.h"
#include "engine/test/EngineTest.h"
#include "savedata/BackupContainer.h"
#include "savedata/GameDataManager.h"
#include "savedata/S3Uploader.h"
#include "savedata/SampleRecords.h"
#include "services/MotoServer.h"
#include "services/Settings.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> RecordBytes(const std::shared_ptr<GameData>& game) {
  SaveWriter w;
  savefmt::Value<std::shared_ptr<GameData>>::Write(w, game);
  return w.Take();
}

class DataTransferTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    fs::remove_all(root_);
    fs::create_directories(from_);
    fs::create_directories(to_);
    Settings::instance().Set("SaveDataCryptoKey", "save-key-for-tests-0123456789abc");
    Settings::instance().Set("BackupDataCryptoKey", "backup-key-for-tests-0123456789a");
    game_->dataBackupInfo->backupCode = kCode;
    ASSERT_TRUE(GameDataManager::Save(game_, (from_ / "Daza.sd").string()));
    ASSERT_TRUE(GameDataManager::Save(sample::FullMapHistory(), (from_ / "Caxus.sd").string()));
    ASSERT_TRUE(GameDataManager::Save(sample::FullPvPMatch(), (from_ / "Indrus.sd").string()));
    std::ofstream(from_ / "Kiccho.sd", std::ios::binary) << "language";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
    EngineTest::TearDown();
  }
  S3Uploader::Result PollUntilDone(S3Uploader& uploader) {
    S3Uploader::Result result = S3Uploader::Result::None;
    StepUntil(
        [&] {
          std::this_thread::yield();
          return (result = uploader.lastResult()) != S3Uploader::Result::None;
        },
        10'000'000);
    return result;
  }

  // Runs the whole transfer through clients made from the settings.
  void Transfer() {
    const std::string code = kCode;
    ASSERT_TRUE(BackupContainer::ZipExsistingData(from_, root_ / "cache" / "__upload", true));
    S3Uploader* upload = S3Uploader::CreateInstance();
    std::ifstream file(root_ / "cache" / "__upload", std::ios::binary);
    upload->Upload(S3Uploader::MakeActiveFileKey(code), file);
    ASSERT_EQ(PollUntilDone(*upload), S3Uploader::Result::Successed);
    eng::Destroy(upload->gameObject());

    S3Uploader* restore = S3Uploader::CreateInstance();
    restore->Download(S3Uploader::MakeActiveFileKey(code));
    ASSERT_EQ(PollUntilDone(*restore), S3Uploader::Result::Successed);
    BackupContainer::UnzipExistingDataRequest request;
    request.extractToStorage = false;
    ASSERT_TRUE(BackupContainer::UnzipExistingData(*restore->lastDownloadData(), request, to_));
    const auto inside = request.DeserializeGameData();
    ASSERT_TRUE(inside);
    ASSERT_EQ(inside->dataBackupInfo->backupCode, code);
    ASSERT_TRUE(fs::is_empty(to_));
    ASSERT_TRUE(BackupContainer::ExtractUnzippedDataToStorage(request, to_));
    restore->Copy(S3Uploader::MakeActiveFileKey(code), S3Uploader::MakeInactiveFileKey(code));
    ASSERT_EQ(PollUntilDone(*restore), S3Uploader::Result::Successed);
    restore->Delete(S3Uploader::MakeActiveFileKey(code));
    ASSERT_EQ(PollUntilDone(*restore), S3Uploader::Result::Successed);

    for (const char* name : BackupContainer::FileNames) EXPECT_EQ(ReadText(to_ / name), ReadText(from_ / name)) << name;
    const auto restored =
        GameDataManager::Load<GameData>(*eng::sys::File::ReadAllBytes((to_ / "Daza.sd").string()).value);
    EXPECT_EQ(RecordBytes(restored), RecordBytes(game_));
    restore->Download(S3Uploader::MakeInactiveFileKey(code));
    EXPECT_EQ(PollUntilDone(*restore), S3Uploader::Result::Successed);
  }

  fs::path root_ = fs::temp_directory_path() / ("transfer_" + std::to_string(::getpid()));
  fs::path from_ = root_ / "from";
  fs::path to_ = root_ / "to";
  static constexpr const char* kCode = "12345678-pass";
  std::shared_ptr<GameData> game_ = sample::FullGameData();
};

TEST_F(DataTransferTest, ThroughTheS3Server) {
  if (!test::MotoServer::available()) GTEST_SKIP() << "moto_server is not on PATH: the S3 tests need it";
  test::MotoServer moto;
  ASSERT_TRUE(moto.Start());
  ASSERT_TRUE(moto.CreateBucket());
  moto.UseInSettings();
  Transfer();
}

// Without an endpoint, two data folders on one machine transfer through the store folder they share.
TEST_F(DataTransferTest, ThroughASharedStoreFolder) {
  Settings::instance().Set("S3StorageFolder", (root_ / "shared-store").string());
  Transfer();
  EXPECT_TRUE(fs::exists(root_ / "shared-store" / "scalegrove" / "b" / "12345678-pass"));
  EXPECT_FALSE(fs::exists(root_ / "shared-store" / "scalegrove" / "a" / "12345678-pass"));
}

}  // namespace
