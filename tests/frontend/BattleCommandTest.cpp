/*
 * Runs the battle command in process, passing an argument list and two string streams, and checks
 * its exit code and what it prints. A played battle or a help request returns 0 and a refusal
 * returns 2. Battles use the real assets of the source tree and fixed seeds, and end in a checksum
 * that lets two runs be compared. Other tests cover the wording of refusals, the effect of the
 * verbose option and start files that must not be read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/test/EngineTest.h"
#include "frontend/BattleCommand.h"

namespace {
class BattleCommandTest : public eng::test::EngineTest {
 protected:
  // Clears both streams first, so they hold the output of the latest run alone. The asset option
  // goes at the end, after the caller's arguments.
  int Run(std::vector<std::string> args) {
    args.push_back("--assets");
    args.push_back(std::string(SCALEGROVE_SOURCE_DIR) + "/assets");
    out.str("");
    err.str("");
    return BattleCommand::Run(args, out, err);
  }
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(BattleCommandTest, PlaysASampleBattleShowingEveryFrameAndItsChecksum) {
  ASSERT_EQ(Run({"--left", "enemy:1,enemy:2", "--right", "enemy:3", "--seed", "4", "--show"}), 0) << err.str();
  const std::string text = out.str();
  EXPECT_NE(text.find("frame 1 tick 1 Initial"), std::string::npos);
  EXPECT_NE(text.find("InCombat"), std::string::npos);
  EXPECT_NE(text.find("| L Ember Drake HP "), std::string::npos);
  EXPECT_NE(text.find("checksum: "), std::string::npos);
  const std::string first = text.substr(text.find("checksum: "));
  ASSERT_EQ(Run({"--left", "enemy:1,enemy:2", "--right", "enemy:3", "--seed", "4", "--frames", "33.3"}), 0);
  // The second run has the same seed but another frame length and no display, so the equal
  // checksum shows that neither changes the outcome of the battle.
  EXPECT_EQ(out.str().substr(out.str().find("checksum: ")), first);
}

TEST_F(BattleCommandTest, RefusesABadCommandLineOrStart) {
  EXPECT_EQ(Run({"--left", "dragon:1"}), 2);
  EXPECT_NE(err.str().find("enemy:ID or random:SEED"), std::string::npos);
  EXPECT_EQ(Run({"--right", "enemy:1"}), 2);
  // The options here are well formed and it is the battle that is refused, so the reason is on the
  // output stream and not the error stream. The exit code is 2 all the same.
  EXPECT_NE(out.str().find("battle refused: the left side has no dragon"), std::string::npos);
  EXPECT_EQ(Run({"--start", "/nonexistent/start.json"}), 2);
  EXPECT_EQ(Run({"--seed", "x"}), 2);
  EXPECT_EQ(Run({"--frames", "-3"}), 2);
}

// Each refusal names the option; those the reader has no reason of its own for add the usage.
TEST_F(BattleCommandTest, ARefusedOptionIsNamedAndHelpEndsTheReading) {
  const std::string usage = BattleCommand::Usage();
  // An option followed by another word is reported together with that word, while a last word that
  // cannot stand alone is reported as unknown or lacking its value. The --caller number is too
  // large for 32 bits.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--seed", "x"}, "battle: bad option or value: --seed x\n" + usage},
      {{"--caller", "99999999999"}, "battle: bad option or value: --caller 99999999999\n" + usage},
      {{"--bogus", "1"}, "battle: bad option or value: --bogus 1\n" + usage},
      {{"--team", "--bogus"}, "battle: unknown option or missing value: --bogus\n" + usage},
      {{"--left"}, "battle: unknown option or missing value: --left\n" + usage},
      {{"--frames", "-3"}, "battle: a frame lasts more than 0 and at most 1000 ms\n"},
      {{"--input", "3:jump"},
       "battle: an input is TICK:special:0-2 or TICK:rodburst|pause|yes|retire|speed, not \"3:jump\"\n"},
  };
  // The reading fails before the assets are wanted, so none are named.
  for (const auto& [args, message] : cases) {
    err.str("");
    // Calls the command directly, because the helper would append --assets, and a trailing --left
    // would then take that word as its value.
    EXPECT_EQ(BattleCommand::Run(args, out, err), 2) << args.front();
    EXPECT_EQ(err.str(), message) << args.front();
  }
  // Reading stops at --help, so the unknown option after it is not refused.
  EXPECT_EQ(BattleCommand::Run({"--help", "--bogus"}, out, err), 0);
  // The output stream is not cleared in this test, so this also shows that the refusals above
  // wrote nothing to it.
  EXPECT_EQ(out.str(), usage);
}

TEST_F(BattleCommandTest, HelpPrintsTheUsageAndInfoLinesWaitForVerbose) {
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_NE(out.str().find("usage: scalegrove battle"), std::string::npos);
  for (const bool verbose : {false, true}) {
    eng::LogCapture log;
    std::vector<std::string> args = {"--left", "enemy:1", "--right", "enemy:2", "--seed", "4"};
    if (verbose) args.push_back("--verbose");
    ASSERT_EQ(Run(args), 0) << err.str();
    size_t shown = 0;
    // The capture also holds entries that were suppressed, so those are left out of the count.
    // Without --verbose no Info line may remain.
    for (const auto& entry : log.entries()) shown += entry.level == eng::LogLevel::Info && !entry.suppressed ? 1 : 0;
    EXPECT_EQ(shown > 0, verbose);
  }
}

// A start record is read through the file layer and the JSON reader: a file nested 150,000 deep, one
// over the limit and a pipe (which would block a plain read) are refused with the reason.
TEST_F(BattleCommandTest, RefusesAStartRecordThatIsTooDeepTooLargeOrNotAFile) {
  // The process id in the folder name keeps test runs going on at the same time apart.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("sg-start-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "deep.json") << "{\"left\": " << std::string(150000, '[') << std::string(150000, ']') << "}";
  // The padding is 2 MiB of spaces inside valid JSON, so size is the one reason to refuse it.
  std::ofstream(dir / "big.json") << "{\"pad\": \"" << std::string(2u << 20, ' ') << "\"}";
  ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
  struct Case {
    const char* file;
    const char* cause;
  };
  for (const Case& c : {Case{"deep.json", "nested deeper than 64 levels"}, Case{"big.json", "larger than"},
                        Case{"pipe.json", "not a file"}}) {
    // Each file must be refused for its own cause; checking the exit code alone would not tell
    // them apart.
    EXPECT_EQ(Run({"--start", (dir / c.file).string()}), 2) << c.file;
    EXPECT_NE(err.str().find(c.cause), std::string::npos) << err.str();
  }
  std::filesystem::remove_all(dir);
}
}  // namespace
