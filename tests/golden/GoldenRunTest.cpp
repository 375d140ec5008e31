#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MatchServer.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/sys/DateTime.h"
#include "engine/sys/FakeWallClock.h"
#include "engine/sys/TimeZone.h"
#include "engine/sys/WallClock.h"
#include "foundation/SceneName.h"
#include "frontend/FrameWallClock.h"
#include "frontend/GameRunner.h"
#include "frontend/SampleSaveCommand.h"
#include "golden/GoldenDigest.h"
#include "savedata/Crypto.h"
#include "savedata/CryptoKeys.h"
#include "services/Settings.h"

namespace {

// One golden run: its script, its digest and, beside the digest, the texts the digest is taken from.
struct GoldenFiles {
  const char* script;
  const char* digest;
  const char* sceneTree;
  const char* records;
};

#define SCALEGROVE_GOLDEN(name) SCALEGROVE_FIXTURES_DIR "/golden/" name
constexpr GoldenFiles kRun{SCALEGROVE_GOLDEN("run.txt"), SCALEGROVE_GOLDEN("digest.txt"),
                           SCALEGROVE_GOLDEN("run-scene.txt"), SCALEGROVE_GOLDEN("run-records.txt")};
constexpr GoldenFiles kGarden{SCALEGROVE_GOLDEN("garden.txt"), SCALEGROVE_GOLDEN("garden-digest.txt"),
                              SCALEGROVE_GOLDEN("garden-scene.txt"), SCALEGROVE_GOLDEN("garden-records.txt")};
constexpr GoldenFiles kBattle{SCALEGROVE_GOLDEN("battle.txt"), SCALEGROVE_GOLDEN("battle-digest.txt"),
                              SCALEGROVE_GOLDEN("battle-scene.txt"), SCALEGROVE_GOLDEN("battle-records.txt")};
constexpr GoldenFiles kAdventure{SCALEGROVE_GOLDEN("adventure.txt"), SCALEGROVE_GOLDEN("adventure-digest.txt"),
                                 SCALEGROVE_GOLDEN("adventure-scene.txt"), SCALEGROVE_GOLDEN("adventure-records.txt")};
constexpr GoldenFiles kShare{SCALEGROVE_GOLDEN("share.txt"), SCALEGROVE_GOLDEN("share-digest.txt"),
                             SCALEGROVE_GOLDEN("share-scene.txt"), SCALEGROVE_GOLDEN("share-records.txt")};
constexpr GoldenFiles kTake{SCALEGROVE_GOLDEN("take.txt"), SCALEGROVE_GOLDEN("take-digest.txt"),
                            SCALEGROVE_GOLDEN("take-scene.txt"), SCALEGROVE_GOLDEN("take-records.txt")};
constexpr GoldenFiles kEvents{SCALEGROVE_GOLDEN("events.txt"), SCALEGROVE_GOLDEN("events-digest.txt"),
                              SCALEGROVE_GOLDEN("events-scene.txt"), SCALEGROVE_GOLDEN("events-records.txt")};
constexpr GoldenFiles kResults{SCALEGROVE_GOLDEN("results.txt"), SCALEGROVE_GOLDEN("results-digest.txt"),
                               SCALEGROVE_GOLDEN("results-scene.txt"), SCALEGROVE_GOLDEN("results-records.txt")};
constexpr GoldenFiles kArena{SCALEGROVE_GOLDEN("arena.txt"), SCALEGROVE_GOLDEN("arena-digest.txt"),
                             SCALEGROVE_GOLDEN("arena-scene.txt"), SCALEGROVE_GOLDEN("arena-records.txt")};
constexpr GoldenFiles kBoot{SCALEGROVE_GOLDEN("boot.txt"), SCALEGROVE_GOLDEN("boot-digest.txt"),
                            SCALEGROVE_GOLDEN("boot-scene.txt"), SCALEGROVE_GOLDEN("boot-records.txt")};
constexpr GoldenFiles kContract{SCALEGROVE_GOLDEN("contract.txt"), SCALEGROVE_GOLDEN("contract-digest.txt"),
                                SCALEGROVE_GOLDEN("contract-scene.txt"), SCALEGROVE_GOLDEN("contract-records.txt")};
constexpr GoldenFiles kMenu{SCALEGROVE_GOLDEN("menu.txt"), SCALEGROVE_GOLDEN("menu-digest.txt"),
                            SCALEGROVE_GOLDEN("menu-scene.txt"), SCALEGROVE_GOLDEN("menu-records.txt")};
constexpr GoldenFiles kPvP{SCALEGROVE_GOLDEN("pvp.txt"), SCALEGROVE_GOLDEN("pvp-digest.txt"),
                           SCALEGROVE_GOLDEN("pvp-scene.txt"), SCALEGROVE_GOLDEN("pvp-records.txt")};
#undef SCALEGROVE_GOLDEN

const char* const kDigestHeader =
    "# The golden run's digest: tests/golden/GoldenRunTest.cpp boots the game runner on assets/ with\n"
    "# seed 20240101, the wall clock standing at 2024-04-01 09:00 UTC, a UTC time zone, language EN, the\n"
    "# garden opened after the set-up and the commands of its script, then digests the scene tree, the shared\n"
    "# generator's state and the decrypted save files, whose texts lie beside this file (*-scene.txt,\n"
    "# *-records.txt). A change that alters them on purpose regenerates these files with\n"
    "#   SCALEGROVE_UPDATE_GOLDEN=1 build/dev/tests/test_golden\n"
    "# and says so in its commit message. Lines starting with # are not compared.\n";

std::string WithoutComments(const std::string& text) {
  std::istringstream in(text);
  std::string line, kept;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] != '#') kept += line + '\n';
  }
  return kept;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class GoldenRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetConsole(false);
    InstallClock();
    dir_ = std::filesystem::temp_directory_path() / ("sg-golden-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
  }
  static void InstallClock() {
    eng::sys::WallClock::slot().Install(std::make_shared<eng::sys::FakeWallClock>(
        eng::sys::DateTime(2024, 4, 1, 9, 0, 0, eng::sys::DateTimeKind::Utc)));
    eng::sys::TimeZone::slot().Install(eng::sys::TimeZone::Fixed(eng::sys::TimeSpan::Zero()));
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    eng::ResetProcessStatics();
    eng::sys::WallClock::slot().Install(nullptr);
    eng::sys::TimeZone::slot().Install(nullptr);
  }
  // The game on the sample save, started from nothing but the saved files in `scene`; the digest
  // without the game record, whose new game's id is drawn from the system's entropy.
  // `dataFolder` below the run's folder holds the game: a second install has a folder of its own.
  GoldenDigest::Taken RunOnSampleSave(const char* script, SceneName scene, std::string& printed,
                                      std::vector<std::string> sampleOptions = {}, const char* dataFolder = "data");

  std::filesystem::path dir_;
};

void Write(const char* path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Where `committed` and `now` part: the first few lines of each from there on.
std::string FirstDifference(const char* path, const std::string& committed, const std::string& now) {
  const std::vector<std::string> a = Lines(committed), b = Lines(now);
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  if (at == a.size() && at == b.size()) return "";
  constexpr size_t kShown = 6;
  std::ostringstream out;
  out << path << " parts from the run at line " << at + 1 << ":\n";
  for (size_t i = at; i < a.size() && i < at + kShown; ++i) out << "  committed: " << a[i] << '\n';
  for (size_t i = at; i < b.size() && i < at + kShown; ++i) out << "  now:       " << b[i] << '\n';
  return out.str();
}

void ExpectGolden(const GoldenFiles& files, const GoldenDigest::Taken& taken, const std::string& printed) {
  if (const char* update = std::getenv("SCALEGROVE_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    Write(files.digest, kDigestHeader + taken.digest);
    Write(files.sceneTree, taken.sceneTree);
    Write(files.records, taken.records);
    std::cout << "rewrote " << files.digest << ":\n" << taken.digest;
    return;
  }
  const std::string differences = FirstDifference(files.sceneTree, ReadFile(files.sceneTree), taken.sceneTree) +
                                  FirstDifference(files.records, ReadFile(files.records), taken.records);
  EXPECT_EQ(WithoutComments(ReadFile(files.digest)), taken.digest)
      << "The golden run changed. If the change is meant, regenerate the digest with\n"
         "  SCALEGROVE_UPDATE_GOLDEN=1 build/dev/tests/test_golden\n"
      << differences << "The front end printed:\n"
      << printed;
  // The texts must be the ones the committed digest was taken from, so that its diff can be read.
  EXPECT_TRUE(differences.empty()) << "The texts beside the digest are stale: regenerate them as above.\n"
                                   << differences;
}

CommandLine GoldenOptions(const std::filesystem::path& dir, const char* script, const char* dataFolder = "data") {
  CommandLine options;
  options.assets = SCALEGROVE_SOURCE_DIR "/assets";
  options.dataDir = (dir / dataFolder).string();
  options.lang = "EN";
  options.seed = 20240101;
  options.script = script;
  return options;
}

TEST_F(GoldenRunTest, ScriptedRunMatchesTheCommittedDigest) {
  CommandLine options = GoldenOptions(dir_, kRun.script);
  options.scene = SceneName::Garden;
  std::istringstream in;
  std::ostringstream out;
  GameRunner runner(options, in, out);
  ASSERT_EQ(runner.Run(), 0) << out.str();
  ExpectGolden(kRun, GoldenDigest::Take(options.dataDir), out.str());
}

// A first launch on an empty data folder, no scene asked for: consent, the declined restore offer, the
// prologue and the garden's contract.
TEST_F(GoldenRunTest, FirstLaunchFromAnEmptyDataFolderMatchesItsDigest) {
  CommandLine options = GoldenOptions(dir_, kBoot.script);
  std::istringstream in;
  std::ostringstream out;
  GameRunner runner(options, in, out);
  ASSERT_EQ(runner.Run(), 0) << out.str();
  const std::string printed = out.str();
  ExpectGolden(kBoot, GoldenDigest::Take(options.dataDir), printed);
  for (const char* seen : {"PrivacyPolicy/Panel/NextButton \"Next\"", "Do you want to take over a game",
                           "scene: Prologue", "logo/Title \"Scalegrove\"", "scene: Garden"}) {
    EXPECT_NE(printed.find(seen), std::string::npos) << seen << "\n" << printed;
  }
}

// A match server of the test's own on loopback, named in the data folder's settings before the game starts.
int ServeMatches(matchserver::MatchServer& server, const std::filesystem::path& dataDir) {
  std::string error;
  const int port = server.Start("127.0.0.1", 0, error);
  EXPECT_GT(port, 0) << error;
  std::filesystem::create_directories(dataDir);
  Write((dataDir / "settings.json").string().c_str(),
        R"({"PvPServerHosts": [{"name": "golden", "baseUrl": "http://127.0.0.1:)" + std::to_string(port) +
            R"(", "production": true}]})");
  return port;
}

matchserver::Options MatchServerOptions() {
  matchserver::Options options;
  options.masterDataDir = SCALEGROVE_SOURCE_DIR "/assets/Data/MasterData";
  return options;
}

// The first map link posted into the outbox, or empty.
std::string PostedLink(const std::filesystem::path& outbox) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(outbox, ec)) {
    if (entry.path().extension() != ".txt") continue;
    const std::string text = ReadFile(entry.path().string());
    const size_t at = text.find("https://");
    if (at != std::string::npos) return text.substr(at, text.find_first_of(" \n", at) - at);
  }
  return "";
}

// The golden take's script with `link` in place of its placeholder, written into `dir`.
std::string TakeScript(const std::filesystem::path& dir, const std::string& link) {
  std::string take = ReadFile(kTake.script);
  const size_t at = take.find("open {link}");
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos) take.replace(at + 5, 6, link);
  const std::string script = (dir / "take.txt").string();
  Write(script.c_str(), take);
  return script;
}

// A new player's first contract from an empty data folder, through the text front end only: the first
// launch, the contract, the first adventure with its results, the arena's tutorial battle and rank D cleared
// with its rank-up, food, a rod bought and equipped, every entry of the menu, the farewell with its gifts and
// the next contract, whose garden holds a side story, the treasure box and the gifts' ability book, and a
// rank match and a quick match against a match server of the test's own, then arena bouts until the turns
// run out, the farewell the contract's end forces and a third contract, whose breeder's skill opens the shop's
// ability books, one bought and taught; there the main story opens the later events, which are played with
// a cave map found, shared and used, and the shared map is taken in a second data folder.
TEST_F(GoldenRunTest, ANewPlayersContractMatchesItsDigest) {
  eng::sys::WallClock::slot().Install(
      std::make_shared<FrameWallClock>(eng::sys::DateTime(2024, 4, 1, 9, 0, 0, eng::sys::DateTimeKind::Utc)));
  matchserver::MatchServer server(MatchServerOptions());
  CommandLine options = GoldenOptions(dir_, kContract.script);
  ASSERT_GT(ServeMatches(server, options.dataDir), 0);
  std::istringstream in;
  std::ostringstream out;
  std::string printed;
  {
    GameRunner runner(options, in, out);
    ASSERT_EQ(runner.Run(), 0) << out.str();
    server.Stop();
    printed = out.str();
    ExpectGolden(kContract, GoldenDigest::Take(options.dataDir), printed);
  }
  std::vector<std::string> endpoints;
  for (const auto& request : server.requests()) endpoints.push_back(request.endpoint);
  EXPECT_EQ(endpoints, (std::vector<std::string>{"upload", "rankmatch", "finishmatch", "upload", "quickmatch"}));
  for (const char* seen : {"Name it \"Ember\"?",
                           "scene: ADV",
                           "Your dragon brought these back.",
                           "Rank C! Your dragon may eat more.",
                           "Equip this rod now?",
                           "scene: MISC  layer: AlbumTop",
                           "Ember left you some presents.",
                           "Welcome, Breeze!",
                           "Side story: Sunny's Flowers",
                           "You received 10,000G.",
                           "Your dragon is learning the ability Mighty Claws Lv1!",
                           "Rank match: rank D",
                           "You lost 0 star(s).",
                           "You earned 3 battle points.",
                           "Whom will you fight?",
                           "Breeze's contract has come to its end.",
                           "The team dragon has been replaced.",
                           "Welcome, Frost!",
                           "Raise Regular Customer Lv1 to Lv.2?",
                           "Ability Book: Sturdy Hide Lv1",
                           "Your dragon is learning the ability Sturdy Hide Lv1!",
                           "Main story: The Dragon Valley",
                           "A new event has begun: Marpolo's Maps",
                           "You got 100G!",
                           "World/UIRoot/ResultDetail/SA/Window/Item/Item0/Text \"Cave Map (Bronze)\"",
                           "Fight Magos?",
                           "Give your dragon the growth drug?",
                           "scene: TreasureLot",
                           "I'm drawing a map of the whole world!",
                           "The map was shared. It can now be used twice.",
                           "A dragon blocks the cave!",
                           "Your dragon grew at Cave Map Lv.1.",
                           "You earned 5 daily points!"}) {
    EXPECT_NE(printed.find(seen), std::string::npos) << seen << "\n" << printed;
  }
  EXPECT_EQ(printed.substr(printed.rfind("scene: ")).rfind("scene: Garden  layer: Default", 0), 0u) << printed;

  // The map the contract shared is taken on a second install, a data folder of its own.
  const std::string link = PostedLink(std::filesystem::path(options.dataDir) / "outbox");
  ASSERT_FALSE(link.empty()) << printed;
  eng::ResetProcessStatics();
  InstallClock();
  std::string taken;
  RunOnSampleSave(TakeScript(dir_, link).c_str(), SceneName::World, taken, {}, "second");
  EXPECT_NE(taken.find("You received Cave Map Lv.1!"), std::string::npos) << taken;
}

GoldenDigest::Taken GoldenRunTest::RunOnSampleSave(const char* script, SceneName scene, std::string& printed,
                                                   std::vector<std::string> sampleOptions, const char* dataFolder) {
  CommandLine options = GoldenOptions(dir_, script, dataFolder);
  std::ostringstream made;
  std::vector<std::string> args = {"--assets", options.assets, "--data-dir", options.dataDir, "--seed", "20240101"};
  args.insert(args.end(), sampleOptions.begin(), sampleOptions.end());
  EXPECT_EQ(SampleSaveCommand::Run(args, made, made), 0) << made.str();
  eng::ResetProcessStatics();
  InstallClock();
  options.scene = scene;
  std::istringstream in;
  std::ostringstream out;
  GameRunner runner(options, in, out);
  EXPECT_EQ(runner.Run(), 0) << out.str();
  printed = out.str();
  return GoldenDigest::Take(options.dataDir, false);
}

// A run on the sample save: the sample's options, the scene it starts in, texts the front end prints on
// the way and, when named, the scene it ends in.
struct SampleSaveRun {
  const char* name;
  const GoldenFiles* files;
  SceneName scene;
  std::vector<std::string> sampleOptions;
  std::vector<std::string> seen;
  const char* endScene = nullptr;
};

void PrintTo(const SampleSaveRun& run, std::ostream* out) {
  *out << run.name;
}

const SampleSaveRun kSampleSaveRuns[] = {
    // The status view opened, paged and closed.
    {"GardenVisit", &kGarden, SceneName::Garden, {}, {}},
    // The menu with its album filled, reached through the footer: every entry of its page pressed, the
    // medals, the album's three lists, a dragon's view and status and an episode's replay.
    {"MenuVisit", &kMenu, SceneName::Garden, {"--album"}, {"scene: MISC"}},
    // Taps, the destination list, a click booster, the focus lost and regained, the advance with its
    // balloon pay-out into the second destination, and the cancel to the world map.
    {"Adventure", &kAdventure, SceneName::ADV, {"--adventure"}, {"scene: ADV"}},
    // An adventure's results with the rare cave's battle between two courses, through to the world map
    // three turns later, the planner and a new adventure.
    {"AdventureResultsWithACave",
     &kResults,
     SceneName::World,
     {"--adventure-finished"},
     {"scene: Battle", "Turn 3/30", "scene: ADV"}},
    // A battle by hand: speed, a special, the pause dialog paged, the retire question answered No and
    // then Yes, and the way back to the battle-prepare scene.
    {"BattleByHand", &kBattle, SceneName::BattlePrepare, {}, {"pause dialog open", "battle: Ending"}, "BattlePrepare"},
    // The visitors: the treasure lottery played through and back to the garden, then a memory battle given
    // up, through the result back to the garden's after-battle episode.
    {"Events",
     &kEvents,
     SceneName::Garden,
     {"--events"},
     {"scene: TreasureLot", "scene: Result", R"("Until next time.\n")"},
     "Garden"},
    // From the arena's top screen through rank D's last match, its result screens and the rank-up, back to
    // the arena with the turn advanced.
    {"ArenaBattle", &kArena, SceneName::Areana, {"--arena"}, {"scene: Result  layer: RankUp"}, "Areana"},
};

class SampleSaveRunTest : public GoldenRunTest, public ::testing::WithParamInterface<SampleSaveRun> {};

TEST_P(SampleSaveRunTest, MatchesItsDigest) {
  const SampleSaveRun& run = GetParam();
  std::string printed;
  ExpectGolden(*run.files, RunOnSampleSave(run.files->script, run.scene, printed, run.sampleOptions), printed);
  for (const std::string& seen : run.seen) {
    EXPECT_NE(printed.find(seen), std::string::npos) << seen << "\n" << printed;
  }
  if (run.endScene != nullptr) {
    EXPECT_EQ(printed.substr(printed.rfind("scene: ")).rfind(std::string("scene: ") + run.endScene, 0), 0u) << printed;
  }
}

INSTANTIATE_TEST_SUITE_P(OnTheSampleSave, SampleSaveRunTest, ::testing::ValuesIn(kSampleSaveRuns),
                         [](const ::testing::TestParamInfo<SampleSaveRun>& info) { return info.param.name; });

// A map shared on one install is taken on a second: the share posts the newest found map (its text and
// screenshot in the outbox), and the second data folder receives the posted link while running and takes
// its map on the get-map screen.
TEST_F(GoldenRunTest, AMapSharedInOneDataFolderIsTakenInASecond) {
  std::string printed;
  ExpectGolden(kShare, RunOnSampleSave(kShare.script, SceneName::World, printed, {"--maps"}), printed);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "data" / "tw_screenshot.jpg"));
  const std::string link = PostedLink(dir_ / "data" / "outbox");
  ASSERT_FALSE(link.empty()) << printed;
  eng::ResetProcessStatics();
  InstallClock();
  ExpectGolden(kTake, RunOnSampleSave(TakeScript(dir_, link).c_str(), SceneName::World, printed, {}, "second"),
               printed);
  EXPECT_NE(printed.find("You received Cave Map Lv.1!"), std::string::npos) << printed;
}

// PvP on the sample save against a match server of the test's own on loopback, named by the data folder's
// settings: the mode and team screens, a rank match won with its report and star panel, a quick match
// against anyone, and a draw from the battle-point lottery.
TEST_F(GoldenRunTest, PvPAgainstTheLocalMatchServerMatchesItsDigest) {
  matchserver::MatchServer server(MatchServerOptions());
  ASSERT_GT(ServeMatches(server, dir_ / "data"), 0);
  std::string printed;
  ExpectGolden(kPvP, RunOnSampleSave(kPvP.script, SceneName::Areana, printed, {"--pvp"}), printed);
  server.Stop();
  for (const char* seen : {"Your opponent: ID 001,000,001, rank D.", "You gained 1 star(s).",
                           "You earned 11 battle points.", "scene: BPGacha", "Image/BPValue \"1\""}) {
    EXPECT_NE(printed.find(seen), std::string::npos) << seen << "\n" << printed;
  }
  std::vector<std::string> endpoints;
  for (const auto& request : server.requests()) endpoints.push_back(request.endpoint);
  EXPECT_EQ(endpoints, (std::vector<std::string>{"upload", "rankmatch", "finishmatch", "upload", "quickmatch"}));
}

// The save files' IVs differ on every write; the digest must follow the document alone.
TEST_F(GoldenRunTest, SaveFilesAreDigestedByTheirDocument) {
  std::filesystem::create_directories(dir_);
  Settings::instance().Load(dir_ / "settings.json");
  Settings::instance().Set(CryptoKeys::SaveDataKeySetting, "golden-save-key-0123456789abcdef");
  auto write = [this](const std::vector<uint8_t>& bytes) {
    std::ofstream(dir_ / "Daza.sd", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  auto saveLine = [this] {
    std::istringstream lines(GoldenDigest::Take(dir_.string()).digest);
    std::string line;
    while (std::getline(lines, line) && line.rfind("save Daza.sd ", 0) != 0) {
    }
    return line;
  };
  const std::vector<uint8_t> document{0x81, 0xa1, 'a', 0x01};
  const auto first = Crypto::Encrypt(document), second = Crypto::Encrypt(document);
  ASSERT_TRUE(first && second);
  ASSERT_NE(*first, *second);
  write(*first);
  const std::string line = saveLine();
  write(*second);
  EXPECT_EQ(saveLine(), line);

  write(*Crypto::Encrypt(std::vector<uint8_t>{0x81, 0xa1, 'a', 0x02}));
  EXPECT_NE(saveLine(), line);
  write({1, 2, 3});
  EXPECT_EQ(saveLine(), "save Daza.sd undecryptable");
  std::filesystem::remove(dir_ / "Daza.sd");
  EXPECT_EQ(saveLine(), "save Daza.sd absent");
}

}  // namespace
