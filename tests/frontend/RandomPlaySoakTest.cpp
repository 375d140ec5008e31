#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Time.h"
#include "engine/sys/DateTime.h"
#include "engine/sys/TimeZone.h"
#include "frontend/CommandLine.h"
#include "frontend/FrameWallClock.h"
#include "frontend/GameRunner.h"
#include "frontend/soak/RandomPlayer.h"

// The game played by random taps from fixed seeds, quit and started again on the same data folder at
// random frames. SCALEGROVE_SOAK_SEEDS (a comma list) and SCALEGROVE_SOAK_FRAMES (frames per seed) make it
// longer; a fault prints, and writes beside the temporary folder, a shell script that replays the seed.
namespace {

// The soak's wall clock starts here and moves with the frames; each start of the game takes it on from
// the whole second after the last run's end, so the clock never goes back across a restart.
const eng::sys::DateTime kSoakStart(2024, 4, 1, 9, 0, 0, eng::sys::DateTimeKind::Utc);

struct Run {
  uint32_t gameSeed = 0;
  const char* lang = "EN";
  eng::sys::DateTime clock;
  std::vector<std::string> lines;

  // The command line that plays this run again from its script.
  std::vector<std::string> Args(const std::string& assets, const std::string& data, const std::string& script) const {
    return {"--assets",   assets,
            "--data-dir", data,
            "--lang",     lang,
            "--seed",     std::to_string(gameSeed),
            "--clock",    FrameWallClock::FormatUtc(clock),
            "--script",   script};
  }
};

// Each start of the game begins afresh on the process, in UTC so that a day turns at the same time in a
// replay.
void StartProcess() {
  eng::ResetProcessStatics();
  eng::Log::SetConsole(false);
  eng::sys::TimeZone::slot().Install(eng::sys::TimeZone::Fixed(eng::sys::TimeSpan::Zero()));
}

std::string ReplayScript(uint32_t seed, const std::vector<Run>& runs) {
  std::ostringstream out;
  out << "#!/bin/sh\n# The random-play soak's seed " << seed
      << " in the text front end, from the source folder: each run is one start\n"
         "# of the game on the same data folder, on the soak's own clock.\n"
         "set -e\nexport TZ=UTC0\nd=$(mktemp -d)\n";
  for (size_t i = 0; i < runs.size(); ++i) {
    const std::string script = "\"$d/run" + std::to_string(i) + ".txt\"";
    out << "cat > " << script << " <<'END_OF_RUN'\n";
    for (const std::string& line : runs[i].lines) out << line << '\n';
    out << "END_OF_RUN\nbuild/dev/scalegrove";
    for (const std::string& arg : runs[i].Args("assets", "\"$d/data\"", script)) out << ' ' << arg;
    out << '\n';
  }
  return out.str();
}

bool HasSave(const std::filesystem::path& data) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data, ec)) {
    if (entry.path().extension() == ".sd") return true;
  }
  return false;
}

std::vector<uint32_t> Seeds() {
  const char* listed = std::getenv("SCALEGROVE_SOAK_SEEDS");
  std::vector<uint32_t> seeds;
  std::istringstream in(listed != nullptr ? listed : "1");
  for (std::string seed; std::getline(in, seed, ',');) {
    if (!seed.empty()) seeds.push_back(static_cast<uint32_t>(std::stoul(seed)));
  }
  return seeds;
}

int64_t FramesPerSeed() {
  const char* frames = std::getenv("SCALEGROVE_SOAK_FRAMES");
  return frames != nullptr ? std::stoll(frames) : 3000;
}

const char* const kAssets = SCALEGROVE_SOURCE_DIR "/assets";

struct Played {
  std::vector<Run> runs;
  std::vector<std::string> screens;  // each run's last printed screens
  std::string fault;                 // empty when nothing went wrong
};

// Plays one seed on the data folder `data`.
Played Soak(uint32_t seed, int64_t frames, const std::filesystem::path& data) {
  std::mt19937 draw(seed);
  Played played;
  int64_t framesPlayed = 0;
  std::set<std::string> scenes;
  eng::sys::DateTime clock = kSoakStart;
  for (int64_t left = frames; left > 0 && played.fault.empty();) {
    StartProcess();
    eng::LogCapture log;
    Run& run = played.runs.emplace_back();
    run.gameSeed = seed * 1000 + static_cast<uint32_t>(played.runs.size());
    run.lang = std::uniform_int_distribution<int>(0, 3)(draw) == 0 ? "JP" : "EN";
    run.clock = clock;
    // Most starts are short; one in eight plays long enough for a battle or an adventure to reach its end.
    const int longest = std::uniform_int_distribution<int>(0, 7)(draw) == 0 ? 30000 : 3600;
    const auto quitFrame =
        static_cast<int32_t>(std::min<int64_t>(left, std::uniform_int_distribution<int>(60, longest)(draw)));
    std::ostringstream out;
    RandomPlayer player(draw, quitFrame, HasSave(data), out, log);
    std::istream script(&player);
    // The replay's own command line, its script taken from the player instead of a file.
    auto options = CommandLine::Parse(run.Args(kAssets, data.string(), "-"));
    if (!options) {
      played.fault = options.error();
      break;
    }
    options->script.reset();
    std::istringstream in;
    int code = 0;
    int64_t runFrames = 0;
    {
      GameRunner runner(*options, in, out);
      runner.UseScript(script);
      code = runner.Run();
      // Read before the runner goes: its end resets the frame clock.
      runFrames = std::max(1, eng::Time::frameCount());
    }
    run.lines = player.lines();
    played.screens.push_back(player.lastScreen());
    scenes.insert(player.scenes().begin(), player.scenes().end());
    left -= runFrames;
    framesPlayed += runFrames;
    clock = clock.AddTicks((runFrames + 59) / 60 * eng::sys::TimeSpan::TicksPerSecond);
    played.fault = player.fault();
    if (played.fault.empty() && code != 0) played.fault = "the run ended with exit code " + std::to_string(code);
    for (const eng::LogEntry& entry : log.entries()) {
      if (played.fault.empty() && entry.level == eng::LogLevel::Error) {
        played.fault = "an error was logged: " + entry.message;
      }
    }
    if (!played.fault.empty()) played.fault += "\nThe front end printed last:\n" + player.lastScreen();
  }
  // The summary shows what a long soak covered: the starts of the game, the frames and the scenes.
  std::string visited;
  for (const std::string& scene : scenes) visited += ' ' + scene;
  std::printf("soak seed %u: %zu starts, %lld frames, scenes:%s\n", seed, played.runs.size(),
              static_cast<long long>(framesPlayed), visited.c_str());
  return played;
}

// Empty when the seed played soundly, else the fault and the replay script, also written beside `dir`.
std::string Report(uint32_t seed, const Played& played, const std::filesystem::path& dir) {
  if (played.fault.empty()) return {};
  const std::string replay = ReplayScript(seed, played.runs);
  const std::filesystem::path file = dir.parent_path() / ("sg-soak-replay-" + std::to_string(seed) + ".sh");
  std::ofstream(file) << replay;
  return "seed " + std::to_string(seed) + " after " + std::to_string(played.runs.size()) + " runs: " + played.fault +
         "\nReplay it with " + file.string() + ":\n" + replay;
}

std::filesystem::path TempDir(const std::string& name) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("sg-soak-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(dir);
  return dir;
}

TEST(RandomPlaySoakTest, RandomTapsQuitsAndRestartsKeepTheGameSound) {
  for (const uint32_t seed : Seeds()) {
    const std::filesystem::path dir = TempDir(std::to_string(seed));
    EXPECT_EQ(Report(seed, Soak(seed, FramesPerSeed(), dir / "data"), dir), "");
    std::filesystem::remove_all(dir);
  }
  eng::ResetProcessStatics();
}

// The replay's command lines, each with its script, played through the game runner on a fresh data
// folder, print what the soak's runs printed: the same clock, seeds and language give the same screens.
TEST(RandomPlaySoakTest, ASeedsReplayReachesTheSameScreens) {
  const std::filesystem::path dir = TempDir("replay");
  // A short seed that starts the game twice.
  const Played played = Soak(2, 2400, dir / "soak");
  ASSERT_EQ(played.fault, "");
  ASSERT_GE(played.runs.size(), 2u) << "the replay should cross a restart";
  EXPECT_GT(played.runs[1].clock, played.runs[0].clock);
  for (size_t i = 0; i < played.runs.size(); ++i) {
    StartProcess();
    const std::filesystem::path script = dir / ("run" + std::to_string(i) + ".txt");
    {
      std::ofstream file(script);
      for (const std::string& line : played.runs[i].lines) file << line << '\n';
    }
    auto options = CommandLine::Parse(played.runs[i].Args(kAssets, (dir / "replay").string(), script.string()));
    ASSERT_TRUE(options) << options.error();
    std::istringstream in;
    std::ostringstream out;
    GameRunner runner(*options, in, out);
    EXPECT_EQ(runner.Run(), 0);
    const std::string printed = out.str();
    const std::string& seen = played.screens[i];
    ASSERT_GE(printed.size(), seen.size()) << "run " << i;
    EXPECT_EQ(printed.substr(printed.size() - seen.size()), seen) << "run " << i;
  }
  std::filesystem::remove_all(dir);
  eng::ResetProcessStatics();
}

}  // namespace
