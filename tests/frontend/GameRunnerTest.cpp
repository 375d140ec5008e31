#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "frontend/GameRunner.h"

namespace {
class GameRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetConsole(false);
    dir_ = std::filesystem::temp_directory_path() / ("sg-runner-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    eng::ResetProcessStatics();
  }
  CommandLine Options() const {
    CommandLine cl;
    cl.assets = SCALEGROVE_SOURCE_DIR "/assets";
    cl.dataDir = (dir_ / "data").string();
    cl.seed = 1;
    return cl;
  }
  std::filesystem::path dir_;
};

TEST_F(GameRunnerTest, ScriptRunsOnTheManualClockAndQuits) {
  std::ofstream(dir_ / "script.txt") << "# boot, look, leave\nwait 0.5\nshow\nbogus\nquit\nshow\n";
  CommandLine cl = Options();
  cl.script = (dir_ / "script.txt").string();
  std::istringstream in;
  std::ostringstream out;
  EXPECT_EQ(GameRunner(cl, in, out).Run(), 0);
  const std::string text = out.str();
  EXPECT_NE(text.find("scene (active): Boot"), std::string::npos) << text;
  EXPECT_NE(text.find("  _System\n"), std::string::npos) << text;
  EXPECT_NE(text.find("unknown command: bogus"), std::string::npos) << text;
}

TEST_F(GameRunnerTest, FramesRunAndMissingScriptFails) {
  CommandLine cl = Options();
  cl.frames = 5;
  std::istringstream in;
  std::ostringstream out;
  EXPECT_EQ(GameRunner(cl, in, out).Run(), 0);
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "data" / "cache"));

  eng::ResetProcessStatics();
  CommandLine bad = Options();
  bad.script = (dir_ / "absent.txt").string();
  std::ostringstream out2;
  EXPECT_EQ(GameRunner(bad, in, out2).Run(), 1);

  eng::ResetProcessStatics();
  CommandLine folder = Options();
  folder.script = dir_.string();
  std::ostringstream out3;
  EXPECT_EQ(GameRunner(folder, in, out3).Run(), 1);
  EXPECT_EQ(out3.str(), "the script " + dir_.string() + " is a folder, not a file\n");
}

// A script with a byte-order mark, an over-long line and a control character: each line is answered.
TEST_F(GameRunnerTest, ScriptLinesAreCheckedOneByOne) {
  std::ofstream(dir_ / "script.txt") << "\xEF\xBB\xBFhelp\n"
                                     << std::string(LineInput::MaxLineBytes + 1, 'w') << "\n"
                                     << "\x07"
                                        "beep\nquit\n";
  CommandLine cl = Options();
  cl.script = (dir_ / "script.txt").string();
  std::istringstream in;
  std::ostringstream out;
  EXPECT_EQ(GameRunner(cl, in, out).Run(), 0);
  const std::string text = out.str();
  EXPECT_NE(text.find("tap PATH "), std::string::npos) << text;
  EXPECT_NE(text.find("line refused: longer than 4096 bytes\n"), std::string::npos) << text;
  EXPECT_NE(text.find("unknown command: \\x07beep (help lists the commands)\n"), std::string::npos) << text;
}

TEST_F(GameRunnerTest, AssetsWithoutTheSystemTemplateStopWithExitOne) {
  std::filesystem::create_directories(dir_ / "empty-assets");
  CommandLine cl = Options();
  cl.assets = (dir_ / "empty-assets").string();
  cl.frames = 5;
  std::istringstream in;
  std::ostringstream out;
  EXPECT_EQ(GameRunner(cl, in, out).Run(), 1);
  EXPECT_NE(out.str().find("lacks the system template Templates/_System"), std::string::npos) << out.str();
}
}  // namespace
