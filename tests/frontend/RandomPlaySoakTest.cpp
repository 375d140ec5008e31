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
#include "frontend/GameRunner.h"
#include "frontend/soak/RandomPlayer.h"

// The game played by random taps from fixed seeds, quit and started again on the same data folder at
// random frames. SCALEGROVE_SOAK_SEEDS (a comma list) and SCALEGROVE_SOAK_FRAMES (frames per seed) make it
// longer; a fault prints, and writes beside the temporary folder, a shell script that replays the seed.
namespace {

struct Run {
  uint32_t gameSeed = 0;
  const char* lang = "EN";
  std::vector<std::string> lines;
};

std::string ReplayScript(uint32_t seed, const std::vector<Run>& runs) {
  std::ostringstream out;
  out << "#!/bin/sh\n# The random-play soak's seed " << seed
      << " in the text front end, from the source folder: each run is one start\n"
         "# of the game on the same data folder (the wall clock is today's, so timed offers may differ).\n"
         "set -e\nd=$(mktemp -d)\n";
  for (size_t i = 0; i < runs.size(); ++i) {
    out << "cat > \"$d/run" << i << ".txt\" <<'END_OF_RUN'\n";
    for (const std::string& line : runs[i].lines) out << line << '\n';
    out << "END_OF_RUN\nbuild/dev/scalegrove --assets assets --data-dir \"$d/data\" --lang " << runs[i].lang
        << " --seed " << runs[i].gameSeed << " --script \"$d/run" << i << ".txt\"\n";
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

// Plays one seed; empty when nothing went wrong, else the fault, the last screens and the replay script.
std::string Soak(uint32_t seed, int64_t frames, const std::filesystem::path& dir) {
  std::mt19937 draw(seed);
  std::vector<Run> runs;
  std::string fault;
  int64_t played = 0;
  std::set<std::string> scenes;
  for (int64_t left = frames; left > 0 && fault.empty();) {
    eng::ResetProcessStatics();
    eng::Log::SetConsole(false);
    eng::LogCapture log;
    Run& run = runs.emplace_back();
    run.gameSeed = seed * 1000 + static_cast<uint32_t>(runs.size());
    run.lang = std::uniform_int_distribution<int>(0, 3)(draw) == 0 ? "JP" : "EN";
    const auto quitFrame =
        static_cast<int32_t>(std::min<int64_t>(left, std::uniform_int_distribution<int>(60, 3600)(draw)));
    std::ostringstream out;
    RandomPlayer player(draw, quitFrame, HasSave(dir / "data"), out, log);
    std::istream script(&player);
    CommandLine options;
    options.assets = SCALEGROVE_SOURCE_DIR "/assets";
    options.dataDir = (dir / "data").string();
    options.lang = run.lang;
    options.seed = run.gameSeed;
    std::istringstream in;
    int code = 0;
    int64_t runFrames = 0;
    {
      GameRunner runner(options, in, out);
      runner.UseScript(script);
      code = runner.Run();
      // Read before the runner goes: its end resets the frame clock.
      runFrames = std::max(1, eng::Time::frameCount());
    }
    run.lines = player.lines();
    scenes.insert(player.scenes().begin(), player.scenes().end());
    left -= runFrames;
    played += runFrames;
    fault = player.fault();
    if (fault.empty() && code != 0) fault = "the run ended with exit code " + std::to_string(code);
    for (const eng::LogEntry& entry : log.entries()) {
      if (fault.empty() && entry.level == eng::LogLevel::Error) fault = "an error was logged: " + entry.message;
    }
    if (!fault.empty()) fault += "\nThe front end printed last:\n" + player.lastScreen();
  }
  // The summary shows what a long soak covered: the starts of the game, the frames and the scenes.
  std::string visited;
  for (const std::string& scene : scenes) visited += ' ' + scene;
  std::printf("soak seed %u: %zu starts, %lld frames, scenes:%s\n", seed, runs.size(), static_cast<long long>(played),
              visited.c_str());
  if (fault.empty()) return {};
  const std::string replay = ReplayScript(seed, runs);
  const std::filesystem::path file = dir.parent_path() / ("sg-soak-replay-" + std::to_string(seed) + ".sh");
  std::ofstream(file) << replay;
  return "seed " + std::to_string(seed) + " after " + std::to_string(runs.size()) + " runs: " + fault +
         "\nReplay it with " + file.string() + ":\n" + replay;
}

TEST(RandomPlaySoakTest, RandomTapsQuitsAndRestartsKeepTheGameSound) {
  for (const uint32_t seed : Seeds()) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sg-soak-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    std::filesystem::remove_all(dir);
    EXPECT_EQ(Soak(seed, FramesPerSeed(), dir), "");
    std::filesystem::remove_all(dir);
  }
  eng::ResetProcessStatics();
}

}  // namespace
