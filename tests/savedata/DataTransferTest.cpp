// A transfer end to end between two installs of one deployment, each with its data folder and its own
// settings file: the save files of one are packed, uploaded under "a/" + the backup code, fetched by the
// other, checked, written into its empty data folder, loaded there, and only then moved to "b/".
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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

// Reads in binary mode, so comparing two results compares the files byte for byte.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two games are compared through their written form, because comparing the shared pointers would
// only compare addresses.
std::vector<uint8_t> RecordBytes(const std::shared_ptr<GameData>& game) {
  SaveWriter w;
  savefmt::Value<std::shared_ptr<GameData>>::Write(w, game);
  return w.Take();
}

// Both keys are exactly 32 bytes long, as the cipher requires, and they differ from each other.
constexpr const char* kSaveKey = "save-key-for-tests-0123456789abc";
constexpr const char* kBackupKey = "backup-key-for-tests-0123456789a";

// Plays both installs in one process. RunAs switches the settings and the data path from one
// folder to the other, while the deployment's store in between is the only way the data passes.
// The game, the backup code and the folders are shared by all steps of a test.
class DataTransferTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Removes what an earlier run may have left, since the second install must start with an empty
    // data folder.
    fs::remove_all(root_);
    fs::create_directories(from_);
    fs::create_directories(to_);
    // Each install's own settings; neither names a key.
    std::ofstream(from_ / "settings.json") << R"({"S3Region": "ap-northeast-1"})";
    std::ofstream(to_ / "settings.json") << "{}";
    // The code travels inside the saved game too, so the receiver can compare it with the one it
    // asked for.
    game_->dataBackupInfo->backupCode = kCode;
  }
  void TearDown() override {
    std::error_code ec;
    // The overload with an error code does not throw when removing fails, so the base class is
    // still torn down.
    fs::remove_all(root_, ec);
    EngineTest::TearDown();
  }

  // The deployment's settings file: its keys and where its cloud storage is.
  fs::path Deploy(const char* name, nlohmann::json settings, const char* saveKey = kSaveKey,
                  const char* backupKey = kBackupKey) const {
    // The settings are a copy, so a caller can pass the same object to two deployments with
    // different keys.
    settings["SaveDataCryptoKey"] = saveKey;
    settings["BackupDataCryptoKey"] = backupKey;
    std::ofstream(root_ / name) << settings.dump();
    return root_ / name;
  }
  // From here on the process runs as the install with this data folder.
  static void RunAs(const fs::path& install, const fs::path& deployment) {
    // Without clearing first, values of the install that ran before could remain where the new
    // files do not name them.
    Settings::instance().Clear();
    ASSERT_TRUE(Settings::instance().LoadDeployment(deployment));
    ASSERT_TRUE(Settings::instance().Load(install / "settings.json"));
    eng::Application::SetPersistentDataPath(install.string());
  }
  S3Uploader::Result PollUntilDone(S3Uploader& uploader) {
    S3Uploader::Result result = S3Uploader::Result::None;
    // The condition stores the value it tests, so the result returned is the very one that ended
    // the wait; lastResult() is not asked again.
    StepUntilWorkerDone([&] { return (result = uploader.lastResult()) != S3Uploader::Result::None; });
    return result;
  }

  // The first install saves its records, packs them and uploads the container.
  void SaveAndUpload(const fs::path& deployment) {
    RunAs(from_, deployment);
    ASSERT_TRUE(GameDataManager::Save(game_, (from_ / "Daza.sd").string()));
    ASSERT_TRUE(GameDataManager::Save(sample::FullMapHistory(), (from_ / "Caxus.sd").string()));
    ASSERT_TRUE(GameDataManager::Save(sample::FullPvPMatch(), (from_ / "Indrus.sd").string()));
    auto language = std::make_shared<LanguageData>();
    language->language = Language::EN;
    ASSERT_TRUE(GameDataManager::Save(language, (from_ / "Kiccho.sd").string()));
    // Packs the four files just saved into one container, kept in a cache folder outside both
    // installs.
    ASSERT_TRUE(BackupContainer::ZipExsistingData(from_, root_ / "cache" / "__upload", true));
    S3Uploader* upload = S3Uploader::CreateInstance();
    // The stream is a local of this function and stays open until the poll below has seen the
    // upload finish.
    std::ifstream file(root_ / "cache" / "__upload", std::ios::binary);
    upload->Upload(S3Uploader::MakeActiveFileKey(kCode), file);
    ASSERT_EQ(PollUntilDone(*upload), S3Uploader::Result::Successed);
    eng::Destroy(upload->gameObject());
  }

  // The second install fetches the container and opens it; gives the container, or none.
  std::optional<std::vector<uint8_t>> Fetch(S3Uploader& restore) {
    restore.Download(S3Uploader::MakeActiveFileKey(kCode));
    // Only an EXPECT is possible here: the ASSERT macros return without a value, which a function
    // with a result does not allow.
    EXPECT_EQ(PollUntilDone(restore), S3Uploader::Result::Successed);
    return restore.lastDownloadData();
  }

  void Transfer(const fs::path& deployment) {
    // Made before the upload, so the search for secrets at the end covers the messages of both
    // installs.
    eng::LogCapture log;
    SaveAndUpload(deployment);
    RunAs(to_, deployment);
    S3Uploader* restore = S3Uploader::CreateInstance();
    const auto container = Fetch(*restore);
    ASSERT_TRUE(container);
    BackupContainer::UnzipExistingDataRequest request;
    // Unpacks into the request only. The listing below proves that nothing has reached the data
    // folder while the content is still being checked.
    request.extractToStorage = false;
    ASSERT_TRUE(BackupContainer::UnzipExistingData(*container, request, to_));
    const auto inside = request.DeserializeGameData();
    ASSERT_TRUE(inside);
    ASSERT_EQ(inside->dataBackupInfo->backupCode, kCode);
    ASSERT_EQ(Listing(to_), (std::vector<std::string>{"settings.json"}));
    // Writes the files only now, after the game inside could be read and its backup code matched.
    ASSERT_TRUE(BackupContainer::ExtractUnzippedDataToStorage(request, to_));
    // The move is a copy followed by a delete, each waited for. In this order a failure in between
    // leaves the container under both keys rather than under none.
    restore->Copy(S3Uploader::MakeActiveFileKey(kCode), S3Uploader::MakeInactiveFileKey(kCode));
    ASSERT_EQ(PollUntilDone(*restore), S3Uploader::Result::Successed);
    restore->Delete(S3Uploader::MakeActiveFileKey(kCode));
    ASSERT_EQ(PollUntilDone(*restore), S3Uploader::Result::Successed);

    // Every encryption draws a new IV, so equal bytes mean the files were carried over as they
    // were and not encrypted again on arrival.
    for (const char* name : BackupContainer::FileNames) EXPECT_EQ(ReadText(to_ / name), ReadText(from_ / name)) << name;
    // Opening the file under the second install's settings shows that the deployment's key, not
    // something local to the first install, is what it needs.
    const auto restored =
        GameDataManager::Load<GameData>(*eng::sys::File::ReadAllBytes((to_ / "Daza.sd").string()).value);
    ASSERT_TRUE(restored);
    EXPECT_EQ(RecordBytes(restored), RecordBytes(game_));
    restore->Download(S3Uploader::MakeInactiveFileKey(kCode));
    EXPECT_EQ(PollUntilDone(*restore), S3Uploader::Result::Successed);
    for (const auto& e : log.entries()) {
      // The two cipher keys and the storage secret must not appear in any message logged on the
      // way.
      for (const std::string secret : {kSaveKey, kBackupKey, "test-secret-not-a-real-one"}) {
        EXPECT_EQ(e.message.find(secret), std::string::npos) << e.message;
      }
    }
  }

  // A directory iterator has no fixed order. The callers here expect a single name, so the order
  // does not matter to them.
  static std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
  }

  // The process id keeps test runs going on at the same time apart. root_ must be declared before
  // from_ and to_, which are built from it.
  fs::path root_ = fs::temp_directory_path() / ("transfer_" + std::to_string(::getpid()));
  fs::path from_ = root_ / "from";
  fs::path to_ = root_ / "to";
  static constexpr const char* kCode = "12345678-pass";
  std::shared_ptr<GameData> game_ = sample::FullGameData();
};

TEST_F(DataTransferTest, ThroughTheS3Server) {
  // Skips instead of failing where the server program is not installed.
  if (!test::MotoServer::available()) GTEST_SKIP() << "moto_server is not on PATH: the S3 tests need it";
  test::MotoServer moto;
  ASSERT_TRUE(moto.Start());
  ASSERT_TRUE(moto.CreateBucket());
  const auto credentials = test::MotoServer::credentials();
  Transfer(Deploy("deployment.json", {{"S3Endpoint", moto.endpoint()},
                                      {"S3BucketName", test::MotoServer::kBucket},
                                      {"S3AccessKeyId", credentials.accessKeyId},
                                      {"S3SecretAccessKey", credentials.secretAccessKey}}));
}

// Without an endpoint, two data folders on one machine transfer through the store folder they share.
TEST_F(DataTransferTest, ThroughASharedStoreFolder) {
  Transfer(Deploy("deployment.json", {{"S3StorageFolder", (root_ / "shared-store").string()}}));
  // The container has ended under "b" and is gone from "a", so both the copy and the delete took
  // effect in the folder.
  EXPECT_TRUE(fs::exists(root_ / "shared-store" / "scalegrove" / "b" / "12345678-pass"));
  EXPECT_FALSE(fs::exists(root_ / "shared-store" / "scalegrove" / "a" / "12345678-pass"));
}

// An install of another deployment reaches the container but cannot open it, and writes nothing.
TEST_F(DataTransferTest, AnotherDeploymentsKeyRestoresNothing) {
  const nlohmann::json storage = {{"S3StorageFolder", (root_ / "shared-store").string()}};
  SaveAndUpload(Deploy("deployment.json", storage));
  // Same storage but different keys, both of the full 32 bytes, so opening fails because of their
  // content and not their length.
  RunAs(to_, Deploy("other.json", storage, "other-save-key-0123456789abcdefg", "other-backup-key-0123456789abcde"));
  S3Uploader* restore = S3Uploader::CreateInstance();
  const auto container = Fetch(*restore);
  ASSERT_TRUE(container);
  BackupContainer::UnzipExistingDataRequest request;
  eng::LogCapture log;
  EXPECT_FALSE(BackupContainer::UnzipExistingData(*container, request, to_));
  EXPECT_TRUE(log.Contains("Decryption failure"));
  EXPECT_EQ(Listing(to_), (std::vector<std::string>{"settings.json"}));
  // The move comes only after a successful restore, so the container stays under "a", where an
  // install with the right key can still fetch it.
  EXPECT_TRUE(fs::exists(root_ / "shared-store" / "scalegrove" / "a" / "12345678-pass"));
}

}  // namespace
