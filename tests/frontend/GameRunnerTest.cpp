#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Time.h"
#include "engine/sys/DateTime.h"
#include "frontend/GameRunner.h"
#include "frontend/LogFile.h"
#include "services/Settings.h"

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
  // Runs the game on script.txt holding `body`; expects exit 0 and gives the output and the frames run.
  std::string RunScript(const std::string& body, int32_t* frames = nullptr) {
    std::ofstream(dir_ / "script.txt") << body;
    CommandLine cl = Options();
    cl.script = (dir_ / "script.txt").string();
    std::istringstream in;
    std::ostringstream out;
    GameRunner runner(cl, in, out);
    EXPECT_EQ(runner.Run(), 0);
    if (frames != nullptr) *frames = eng::Time::frameCount();
    return out.str();
  }
  static size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }
  std::filesystem::path dir_;
};

// The script's waits are the only frames: half a second is 30 frames on the manual clock, and nothing
// after `quit` runs, so the second `show` prints no second screen.
TEST_F(GameRunnerTest, ScriptRunsOnTheManualClockAndQuits) {
  int32_t frames = 0;
  const std::string text = RunScript("# boot, look, leave\nwait 0.5\nshow\nbogus\nquit\nshow\nwait 1\n", &frames);
  EXPECT_EQ(frames, 30);
  EXPECT_EQ(Occurrences(text, "scene (active): Boot"), 1u) << text;
  EXPECT_EQ(Occurrences(text, "  _System\n"), 1u) << text;
  EXPECT_EQ(Occurrences(text, "unknown command: bogus"), 1u) << text;
}

// Each script line's waits add up, whatever else the line holds.
TEST_F(GameRunnerTest, ScriptWaitsAddUpToTheFramesRun) {
  const struct {
    const char* script;
    int32_t frames;
  } cases[] = {
      {"", 0},
      {"wait 1\n", 60},
      {"wait 0.25\nshow\nwait 0.25\n", 30},
      {"help\nwait 2\nquit\nwait 5\n", 120},
  };
  for (const auto& c : cases) {
    eng::ResetProcessStatics();
    eng::Log::SetConsole(false);
    int32_t frames = -1;
    RunScript(c.script, &frames);
    EXPECT_EQ(frames, c.frames) << c.script;
  }
}

// --clock starts the game's wall clock at its time and moves it with the frames, 1/60 s each; the
// machine's clock is back once the runner has gone.
TEST_F(GameRunnerTest, TheClockOptionMovesTheWallClockWithTheFrames) {
  std::ofstream(dir_ / "script.txt") << "wait 1.5\nquit\n";
  auto cl = CommandLine::Parse({"--clock", "2024-04-01T09:00:00Z", "--script", (dir_ / "script.txt").string()});
  ASSERT_TRUE(cl) << cl.error();
  cl->assets = Options().assets;
  cl->dataDir = Options().dataDir;
  {
    std::istringstream in;
    std::ostringstream out;
    GameRunner runner(*cl, in, out);
    ASSERT_EQ(runner.Run(), 0) << out.str();
    const int64_t frames = eng::Time::frameCount();
    EXPECT_GE(frames, 90);
    EXPECT_EQ(eng::sys::DateTime::UtcNow().Ticks(),
              eng::sys::DateTime(2024, 4, 1, 9, 0, 0, eng::sys::DateTimeKind::Utc).Ticks() +
                  frames * eng::sys::TimeSpan::TicksPerSecond / 60);
  }
  EXPECT_GT(eng::sys::DateTime::UtcNow().Year(), 2024);
}

TEST_F(GameRunnerTest, FramesRunAndMissingScriptFails) {
  CommandLine cl = Options();
  cl.frames = 5;
  std::istringstream in;
  std::ostringstream out;
  {
    GameRunner runner(cl, in, out);
    EXPECT_EQ(runner.Run(), 0);
    EXPECT_EQ(eng::Time::frameCount(), 5);
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "data" / "cache"));

  eng::ResetProcessStatics();
  CommandLine bad = Options();
  bad.script = (dir_ / "absent.txt").string();
  std::ostringstream out2;
  EXPECT_EQ(GameRunner(bad, in, out2).Run(), 1);
  EXPECT_EQ(out2.str(), "cannot read the script " + *bad.script + "\n");

  eng::ResetProcessStatics();
  CommandLine folder = Options();
  folder.script = dir_.string();
  std::ostringstream out3;
  EXPECT_EQ(GameRunner(folder, in, out3).Run(), 1);
  EXPECT_EQ(out3.str(), "the script " + dir_.string() + " is a folder, not a file\n");
}

// A script with a byte-order mark, an over-long line and a control character: each line is answered.
TEST_F(GameRunnerTest, ScriptLinesAreCheckedOneByOne) {
  const std::string text = RunScript("\xEF\xBB\xBFhelp\n" + std::string(LineInput::MaxLineBytes + 1, 'w') +
                                     "\n\x07"
                                     "beep\nquit\n");
  EXPECT_NE(text.find("tap PATH "), std::string::npos) << text;
  EXPECT_NE(text.find("line refused: longer than 4096 bytes\n"), std::string::npos) << text;
  EXPECT_NE(text.find("unknown command: \\x07beep (help lists the commands)\n"), std::string::npos) << text;
}

TEST_F(GameRunnerTest, AssetsWithoutTheSystemTemplateStopWithExitOne) {
  // Only the deployment's settings, so that the start gets as far as the template.
  std::filesystem::create_directories(dir_ / "empty-assets" / "Settings");
  std::filesystem::copy_file(SCALEGROVE_SOURCE_DIR "/assets/" + std::string(Settings::DeploymentFile),
                             dir_ / "empty-assets" / Settings::DeploymentFile);
  CommandLine cl = Options();
  cl.assets = (dir_ / "empty-assets").string();
  cl.frames = 5;
  std::istringstream in;
  std::ostringstream out;
  EXPECT_EQ(GameRunner(cl, in, out).Run(), 1);
  EXPECT_NE(out.str().find("lacks the system template Templates/_System"), std::string::npos) << out.str();
}

// A folder or file named on the command line that is not there is reported as such, before anything else.
TEST_F(GameRunnerTest, AMissingAssetsFolderOrSettingsFileIsNamed) {
  struct Case {
    std::string assets;
    std::string settings;
    std::string message;
  };
  const std::string missing = (dir_ / "missing").string();
  for (const Case& c : {Case{missing, "", "the assets folder " + missing + " does not exist"},
                        Case{SCALEGROVE_SOURCE_DIR "/assets", missing + ".json",
                             "the settings file " + missing + ".json given by --settings does not exist"}}) {
    eng::ResetProcessStatics();
    eng::Log::SetConsole(false);
    CommandLine cl = Options();
    cl.frames = 5;
    cl.assets = c.assets;
    cl.settings = c.settings;
    std::istringstream in;
    std::ostringstream out;
    eng::LogCapture log;
    EXPECT_EQ(GameRunner(cl, in, out).Run(), 1) << c.message;
    EXPECT_TRUE(log.Contains(c.message)) << (log.entries().empty() ? "" : log.entries().back().message);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "data"));
  }
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Settings that cannot run the game stop it with one message naming the file or the setting, before
// the data folder is made, and the settings file stays as it was.
TEST_F(GameRunnerTest, SettingsThatCannotRunTheGameStopTheSetUpAndTouchNothing) {
  std::filesystem::create_directories(dir_ / "folder.json");
  const struct {
    const char* file;
    const char* text;
    bool noDeployment;
    const char* message;
  } cases[] = {
      {.file = "typo.json",
       .text = "{\"SaveDataCryptoKey\": 1,,}",
       .noDeployment = false,
       .message = "typo.json is not valid JSON at line 1"},
      {.file = "folder.json", .text = nullptr, .noDeployment = false, .message = "folder.json: not a file"},
      {.file = "empty-key.json",
       .text = R"({"SaveDataCryptoKey": ""})",
       .noDeployment = false,
       .message = "no save-data key: the setting SaveDataCryptoKey is not set"},
      {.file = "nothing.json",
       .text = "{}",
       .noDeployment = true,
       .message = "the setting SaveDataCryptoKey is not set"},
      {.file = "short-key.json",
       .text = R"({"BackupDataCryptoKey": "short"})",
       .noDeployment = false,
       .message = "the setting BackupDataCryptoKey is 5 bytes long"},
  };
  for (const auto& c : cases) {
    eng::ResetProcessStatics();
    eng::Log::SetConsole(false);
    if (c.text != nullptr) std::ofstream(dir_ / c.file) << c.text;
    CommandLine cl = Options();
    cl.frames = 5;
    cl.settings = (dir_ / c.file).string();
    if (c.noDeployment) cl.assets = (dir_ / "bare-assets").string();
    std::filesystem::create_directories(dir_ / "bare-assets");
    std::istringstream in;
    std::ostringstream out;
    eng::LogCapture log;
    EXPECT_EQ(GameRunner(cl, in, out).Run(), 1) << c.file;
    ASSERT_EQ(log.Count(eng::LogLevel::Error), 1) << c.file;
    EXPECT_EQ(log.entries().back().message.rfind("Set-up stopped: ", 0), 0u);
    EXPECT_TRUE(log.Contains(c.message)) << log.entries().back().message;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "data")) << c.file;
    if (c.text != nullptr) {
      EXPECT_EQ(ReadText(dir_ / c.file), c.text);
    }
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "folder.json"));
}

// A whole run only reads the install's settings: the file keeps its bytes and nothing appears beside it.
TEST_F(GameRunnerTest, ARunNeverWritesTheSettings) {
  const std::string text = "{\"S3Region\": \"eu-west-1\"}";
  std::ofstream(dir_ / "own.json") << text;
  CommandLine cl = Options();
  cl.frames = 30;
  cl.settings = (dir_ / "own.json").string();
  std::istringstream in;
  std::ostringstream out;
  ASSERT_EQ(GameRunner(cl, in, out).Run(), 0);
  EXPECT_EQ(ReadText(dir_ / "own.json"), text);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"data", "own.json"}));
}

// The game's log is off after the system object is made; warnings and errors still reach the log file
// in the data folder (and standard error), --verbose adds the rest, and no line carries a key.
TEST_F(GameRunnerTest, TheLogFileKeepsWarningsAndVerboseAddsTheRest) {
  const auto logFile = dir_ / "data" / LogFile::FileName;
  for (const bool verbose : {false, true}) {
    eng::ResetProcessStatics();
    eng::Log::SetConsole(false);
    CommandLine cl = Options();
    cl.frames = 5;
    cl.verbose = verbose;
    std::istringstream in;
    std::ostringstream out;
    GameRunner runner(cl, in, out);
    ASSERT_EQ(runner.Run(), 0);
    eng::Log::Warning(verbose ? "second warning" : "first warning");
    const std::string text = ReadText(logFile);
    EXPECT_NE(text.find("[warning] first warning"), std::string::npos) << text;
    EXPECT_EQ(text.find("[info] Begin system setup:") != std::string::npos, verbose) << text;
    EXPECT_EQ(text.find("second warning") != std::string::npos, verbose);
    for (const std::string& key :
         {Settings::instance().Get("SaveDataCryptoKey"), Settings::instance().Get("BackupDataCryptoKey")}) {
      ASSERT_FALSE(key.empty());
      EXPECT_EQ(text.find(key), std::string::npos);
    }
  }
  EXPECT_EQ(std::filesystem::status(logFile).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}
}  // namespace

namespace {
// Standard error into a file while alive.
class StderrToFile {
 public:
  explicit StderrToFile(const std::filesystem::path& file) {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
  }
  ~StderrToFile() {
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }

 private:
  int saved_ = -1;
};

// The diagnostic log is off in the game, yet standard error names the file, the cause and the outcome.
TEST_F(GameRunnerTest, AFailedLoadIsToldOnStandardError) {
  std::filesystem::create_directories(dir_ / "data");
  std::ofstream(dir_ / "data" / "Daza.sd") << "not a save file";
  std::ofstream(dir_ / "script.txt") << "wait 3\ntap DialogWindow(Clone)/DialogCanvas/Root/Buttons/NoButton\nwait 1\n";
  CommandLine cl = Options();
  cl.script = (dir_ / "script.txt").string();
  std::istringstream in;
  std::ostringstream out;
  {
    StderrToFile capture(dir_ / "stderr.txt");
    eng::Log::SetConsole(true);
    EXPECT_EQ(GameRunner(cl, in, out).Run(), 0);
    eng::Log::SetConsole(false);
  }
  std::ifstream err(dir_ / "stderr.txt");
  const std::string text((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("[error:LoadFailure] the saved game could not be loaded from " +
                      (dir_ / "data" / "Daza.sd").string() + "\nload1-1\nstd::runtime_error: "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("[error:LoadFailure] no report sent: the answer was not Yes\n"), std::string::npos) << text;
}
}  // namespace
