#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/ProcessStatic.h"
#include "services/FolderObjectStorage.h"
#include "services/ScriptedHttpServer.h"
#include "services/Settings.h"

namespace {

namespace fs = std::filesystem;

class FolderObjectStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("folderstore_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
    eng::ResetProcessStatics();
  }
  fs::path folder_;
};

// Two installations (two data folders) that share the store folder see each other's objects.
TEST_F(FolderObjectStorageTest, TwoClientsShareOneFolder) {
  const ObjectStorageConfig config{"", "scalegrove", "", {}, folder_ / "cloud"};
  const auto first = ObjectStorage::Create(config);
  const auto second = ObjectStorage::Create(config);
  const std::string bytes("\0\x01\xff container", 13);
  EXPECT_EQ(first->Put("a/user-pass", bytes).status, 200);
  EXPECT_EQ(second->Get("a/user-pass").body, bytes);
  EXPECT_EQ(second->Copy("a/user-pass", "b/user-pass").status, 200);
  EXPECT_EQ(second->Delete("a/user-pass").status, 204);
  EXPECT_EQ(first->Get("a/user-pass").status, 404);
  EXPECT_EQ(first->Get("b/user-pass").body, bytes);
  EXPECT_EQ(first->Copy("a/user-pass", "c/x").status, 404);

  const auto perms = fs::status(folder_ / "cloud" / "scalegrove" / "b" / "user-pass").permissions();
  EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(FolderObjectStorageTest, KeysCannotReachOutsideTheStore) {
  FolderObjectStorage storage(folder_ / "cloud", "scalegrove");
  for (const char* key : {"../escape", "a/../../escape", "/abs", "a//b", "", "a\\..\\b"}) {
    EXPECT_EQ(storage.Put(key, "x").status, 400) << key;
    EXPECT_EQ(storage.Copy("a/x", key).status, 400) << key;
  }
  EXPECT_FALSE(fs::exists(folder_ / "escape"));
  EXPECT_FALSE(fs::exists(folder_ / "cloud" / "escape"));
}

TEST_F(FolderObjectStorageTest, SettingsChooseTheStore) {
  eng::Application::SetPersistentDataPath((folder_ / "data").string());
  EXPECT_EQ(ObjectStorage::Create(ObjectStorage::ConfigFromSettings())->Put("a/x", "1").status, 200);
  EXPECT_TRUE(fs::exists(folder_ / "data" / "CloudStorage" / "scalegrove" / "a" / "x"));

  test::ScriptedHttpServer server({"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"});
  Settings::instance().Set("S3Endpoint", server.endpoint());
  Settings::instance().Set("S3BucketName", "deployed-bucket");
  Settings::instance().Set("S3Region", "ap-northeast-1");
  Settings::instance().Set("S3AccessKeyId", "AKIDDEPLOYED");
  EXPECT_EQ(ObjectStorage::Create(ObjectStorage::ConfigFromSettings())->Put("a/x", "1").status, 200);
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].rfind("PUT /deployed-bucket/a/x HTTP/1.1", 0), 0u);
  EXPECT_NE(server.requests()[0].find("Credential=AKIDDEPLOYED/"), std::string::npos);
  EXPECT_NE(server.requests()[0].find("/ap-northeast-1/s3/aws4_request"), std::string::npos);
}

}  // namespace
