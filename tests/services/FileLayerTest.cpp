// The disk file layer: what it refuses to read, and whole-file writes that leave nothing behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "services/FileLayer.h"

namespace {

namespace fs = std::filesystem;

class FileLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("filelayer_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  fs::path folder_;
};

TEST_F(FileLayerTest, ReadsOnlyRegularFilesWithinTheirLimit) {
  FileLayer& disk = *FileLayer::Disk();
  std::ofstream(Path("small"), std::ios::binary) << "12345";
  fs::create_directories(Path("folder"));
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
  fs::create_symlink(Path("nowhere"), Path("dangling"));

  const auto small = disk.ReadAll(Path("small"));
  ASSERT_TRUE(small) << small.error;
  EXPECT_EQ(small.value->size(), 5u);
  const struct {
    std::string path;
    size_t limit;
    const char* cause;
  } refused[] = {
      {Path("small"), 4, "larger than 4 bytes"},
      {Path("folder"), FileLayer::MaxFileSize, "not a file"},
      {Path("pipe"), FileLayer::MaxFileSize, "not a file"},  // read without a writer would block
      {Path("dangling"), FileLayer::MaxFileSize, "not a file"},
      {Path("missing"), FileLayer::MaxFileSize, "cannot open"},
  };
  for (const auto& r : refused) {
    const auto read = disk.ReadAll(r.path, r.limit);
    EXPECT_FALSE(read) << r.path;
    EXPECT_NE(read.error.find(r.cause), std::string::npos) << read.error;
    EXPECT_NE(read.error.find(r.path), std::string::npos) << read.error;
  }
}

TEST_F(FileLayerTest, AtomicWritesMakeTheFolderAndLeaveNoTemporaryFile) {
  FileLayer& disk = *FileLayer::Disk();
  const std::string path = Path("a/b/file.txt");
  ASSERT_TRUE(disk.WriteAtomically(path, std::string_view("first")));
  ASSERT_TRUE(disk.WriteAtomically(path, std::string_view("second")));
  const auto back = disk.ReadAll(path);
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(std::string(back.value->begin(), back.value->end()), "second");
  EXPECT_FALSE(fs::exists(FileLayer::TemporaryPath(path)));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // Over a folder the write fails, names the path, and its temporary file is gone.
  fs::create_directories(Path("taken"));
  const auto failed = disk.WriteAtomically(Path("taken"), std::string_view("x"));
  EXPECT_FALSE(failed);
  EXPECT_NE(failed.error.find(Path("taken")), std::string::npos) << failed.error;
  EXPECT_FALSE(fs::exists(FileLayer::TemporaryPath(Path("taken"))));
}

}  // namespace
