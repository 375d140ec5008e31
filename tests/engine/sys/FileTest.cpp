/*
 * Exercises whole-file reads, writes, copies and deletes on a real folder, and checks that
 * failures come back as false results instead of exceptions. The fixture gives each test its own
 * folder, named after the running test, and wipes it before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/sys/File.h"

namespace {

using eng::sys::File;

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("filetest_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // An interrupted run can leave files behind, which would upset checks that expect a path to be
    // absent.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  std::filesystem::path dir_;
};

TEST_F(FileTest, WriteReadCopyDelete) {
  // The zero byte and 255 show that the content is neither cut at a terminator nor treated as
  // text.
  const std::vector<uint8_t> bytes = {0, 1, 2, 255};
  ASSERT_TRUE(File::WriteAllBytes(Path("a.bin"), bytes));
  EXPECT_TRUE(File::Exists(Path("a.bin")));
  EXPECT_EQ(File::ReadAllBytes(Path("a.bin")).value, bytes);

  ASSERT_TRUE(File::WriteAllText(Path("b.txt"), "text"));
  EXPECT_FALSE(File::Copy(Path("a.bin"), Path("b.txt"), false));  // target kept
  EXPECT_EQ(File::ReadAllText(Path("b.txt")).value, "text");
  EXPECT_TRUE(File::Copy(Path("a.bin"), Path("b.txt"), true));
  EXPECT_EQ(File::ReadAllBytes(Path("b.txt")).value, bytes);

  EXPECT_TRUE(File::Delete(Path("a.bin")));
  EXPECT_FALSE(File::Exists(Path("a.bin")));
  EXPECT_TRUE(File::Delete(Path("a.bin")));  // already gone
  ASSERT_TRUE(File::WriteAllBytes(Path("empty"), {}));
  EXPECT_EQ(File::ReadAllBytes(Path("empty")).value, std::vector<uint8_t>{});
}

TEST_F(FileTest, FailuresAreReportedNotThrown) {
  const auto missing = File::ReadAllBytes(Path("missing"));
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error.find("missing"), std::string::npos);
  EXPECT_FALSE(File::ReadAllText(dir_.string()));  // a folder
  EXPECT_FALSE(File::Exists(dir_.string()));
  // Missing parent folders are not created on write; the call fails instead.
  EXPECT_FALSE(File::WriteAllText(Path("no/such/folder/x"), "x"));
  EXPECT_FALSE(File::Copy(Path("missing"), Path("c"), true));
  // A folder is refused, whereas a file that is already gone counts as deleted.
  EXPECT_FALSE(File::Delete(dir_.string()));
}

}  // namespace
