#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "frontend/SampleSaveCommand.h"

namespace {
namespace fs = std::filesystem;

class SampleSaveCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetConsole(false);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    eng::ResetProcessStatics();
  }
  int Run() {
    out_.str("");
    return SampleSaveCommand::Run(
        {"--assets", std::string(SCALEGROVE_SOURCE_DIR) + "/assets", "--data-dir", dir_.string()}, out_, out_);
  }
  fs::path dir_ = fs::temp_directory_path() / ("sg-sample-save-" + std::to_string(::getpid()));
  std::ostringstream out_;
};

// A game that exists only as a shadow, or in any of the four save files, is never replaced.
TEST_F(SampleSaveCommandTest, RefusesAFolderHoldingAnySaveFileOrShadow) {
  for (const char* name : {"Daza.sd.sw", "Daza.sd", "Caxus.sd.sw", "Indrus.sd"}) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / name) << "a game";
    EXPECT_EQ(Run(), 1) << name;
    EXPECT_NE(out_.str().find(std::string("already holds a saved game: ") + (dir_ / name).string()), std::string::npos)
        << out_.str();
    EXPECT_FALSE(fs::exists(dir_ / (std::string(name) == "Daza.sd" ? "Daza.sd.sw" : "Daza.sd"))) << name;
  }
}
}  // namespace
