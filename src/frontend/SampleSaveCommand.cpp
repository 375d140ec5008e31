#include "frontend/SampleSaveCommand.h"

#include <filesystem>
#include <system_error>

#include "app/SystemObject.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "foundation/MasterEnum/SystemFlag.h"
#include "foundation/MasterEnum/Tutorial.h"
#include "frontend/CommandLine.h"
#include "masterdata/ADV.h"
#include "masterdata/ADVRareCave.h"
#include "masterdata/DragonRace.h"
#include "masterdata/MasterDataExtension.h"
#include "savedata/ADVData.h"
#include "savedata/ADVOpenData.h"
#include "savedata/AlbumData.h"
#include "savedata/AreanaData.h"
#include "savedata/BackupContainer.h"
#include "savedata/BreederData.h"
#include "savedata/CryptoKeys.h"
#include "savedata/DragonData.h"
#include "savedata/EventData.h"
#include "savedata/GameClock.h"
#include "savedata/GameData.h"
#include "savedata/GameDataManager.h"
#include "savedata/Inventory.h"
#include "savedata/MedalData.h"
#include "savedata/PvPMember.h"
#include "savedata/SaveFile.h"
#include "savedata/SystemFlagData.h"
#include "savedata/UtilityMap.h"
#include "services/FileLayer.h"
#include "services/Settings.h"

namespace {
// The first race of the sample data.
constexpr int32_t kSampleRace = 101;

// Enough goods to page the item screen and the shop and to reach their limits: every food of the
// sample (two pages), the free water two short of 999, a book of each kind and some treasures.
struct SampleItem {
  int32_t id;
  int32_t num;
};
constexpr SampleItem kSampleItems[] = {{1, 3},    {2, 2},  {3, 1},    {4, 1},    {5, 1},  {6, 1},  {7, 1},
                                       {8, 1},    {9, 1},  {10, 2},   {11, 2},   {12, 1}, {13, 1}, {14, 1},
                                       {15, 997}, {16, 3}, {2011, 1}, {1111, 1}, {401, 5}};
constexpr int32_t kSampleMoney = 30000;

void StockSampleGoods(GameData& game) {
  for (const SampleItem& item : kSampleItems) game.inventory->AddItem(static_cast<MasterEnum::Item>(item.id), item.num);
  // Every shop level of the sample opened, its products marked new.
  game.breederData->DevelopSkill(MasterEnum::BSkillKind::BSkillKind_Shop);
  game.breederData->DevelopSkill(MasterEnum::BSkillKind::BSkillKind_Shop);
  game.AddMoney(kSampleMoney - static_cast<int32_t>(game.GetMoney()), false);
}

// One visitor of every event kind with logic of its own (a gift, the growth drug, a memory battle, the
// rod smith, the daily battle, the treasure lottery), each open and happening on this first turn.
void OpenSampleEvents(GameData& game) {
  for (int32_t id : {11, 12, 14, 16, 24, 52}) {
    const auto event = static_cast<MasterEnum::Event>(id);
    game.eventData->Open(event);
    if (!game.eventData->GetHappenData(event))
      game.eventData->happenEventList.push_back(EventData::HappenEvent::Create(event));
  }
}

// Two treasure maps found on adventures (a special map and a cave map, the cave newest) and daily
// points for the daily-point shop.
void StockSampleMaps(GameData& game) {
  game.inventory->AddMap(Utility::CreateMapData(MasterEnum::MapCategory::Special, MapLevel::Bronze));
  game.inventory->AddMap(Utility::CreateMapData(MasterEnum::MapCategory::Cave, MapLevel::Bronze));
  game.AddDP(300);
}

// The first save file or shadow in the folder, or empty.
std::string AnySaveFile(const std::string& folder) {
  for (const char* name : BackupContainer::FileNames) {
    const std::string path = (std::filesystem::path(folder) / name).string();
    for (const std::string& candidate : {path, SaveFile::MakeShadowPath(path)}) {
      std::error_code ec;
      if (std::filesystem::symlink_status(candidate, ec).type() != std::filesystem::file_type::not_found) {
        return candidate;
      }
    }
  }
  return {};
}

// The rare cave course of the sample game.
constexpr int32_t kSampleCaveCourse = 23;

// A finished adventure passes through the rare cave between its two courses, with the cave's enemies drawn
// as the location's opening would draw them.
void OpenSampleCave(GameData& game) {
  const MasterData::ADV* cave = MasterData::ADV::Select(static_cast<MasterEnum::ADV>(kSampleCaveCourse));
  if (cave == nullptr || game.advOpenData == nullptr || game.eventData == nullptr) return;
  game.advOpenData->statusOfADVs[cave->id()] = ADVOpenData::Status::Open;
  game.advOpenData->statusOfLocations[cave->location()] = ADVOpenData::Status::Open;
  std::vector<MasterEnum::ADVRareCave> ids;
  for (int32_t level = 1; level <= MasterData::ADVRareCave::LevelMax; ++level)
    ids.push_back(MasterData::ADVRareCave::Lottery(level));
  game.eventData->advRareDestCaveIDs = std::move(ids);
}

// The first two sample courses with their balloons, and two of each adventure item, under way from now; or
// the rare cave between them, started so long ago that all three have finished and their results wait.
void StartSampleAdventure(GameData& game, bool finished) {
  std::vector<std::shared_ptr<ADVData::Destination>> dests;
  if (finished) OpenSampleCave(game);
  const std::vector<int32_t> courses =
      finished ? std::vector<int32_t>{1, kSampleCaveCourse, 2} : std::vector<int32_t>{1, 2};
  for (int32_t id : courses) {
    const MasterData::ADV* row = MasterData::ADV::Select(static_cast<MasterEnum::ADV>(id));
    if (row == nullptr) continue;
    auto dest = std::make_shared<ADVData::Destination>();
    dest->advID = row->id();
    dest->takeTime = row->takeTime();
    dest->InitializeBalloon(*row);
    dests.push_back(dest);
  }
  if (dests.empty()) return;
  int32_t minutes = 1;
  for (const auto& dest : dests) minutes += dest->takeTime;
  dests.front()->status = ADVData::DestStatus::Going;
  dests.front()->startTime = finished ? GameClock::Now().AddMinutes(-minutes) : GameClock::Now();
  game.advData->StartADV(dests);
  if (finished) game.advData->UpdateDestinationsClock();
  for (int32_t item : {22, 23, 24, 30, 31}) game.inventory->AddItem(static_cast<MasterEnum::Item>(item), 2);
}

// Three dragons of earlier contracts remembered for the PvP team, none of them on the team yet, raised
// enough to beat the match server's rank-D bots.
void RememberSampleTeam(GameData& game) {
  int32_t daysAgo = 90;
  for (int32_t race : {102, 201, 301}) {
    auto dragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(race), true);
    if (const MasterData::DragonRace* row = dragon->raceData) dragon->name = row->name().current;
    dragon->contractDate = GameClock::Now().AddMinutes(-24 * 60 * daysAgo);
    daysAgo -= 30;
    dragon->_baseHP = static_cast<int16_t>(dragon->_baseHP + 400);
    dragon->_basePOW = static_cast<int16_t>(dragon->_basePOW + 200);
    dragon->_baseHIT = static_cast<int16_t>(dragon->_baseHIT + 100);
    dragon->_baseSPD = static_cast<int16_t>(dragon->_baseSPD + 60);
    game.pvpMemberData->Register(dragon, nullptr);
  }
}

// Two past dragons (the older a favourite), three persons met (the florist not yet looked at), the first
// episode of the florist's story seen and a medal held and not yet looked at.
void FillSampleAlbum(GameData& game) {
  for (int32_t race : {102, 201}) {
    auto dragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(race), true);
    if (const MasterData::DragonRace* row = dragon->raceData) dragon->name = row->name().current;
    // Contracted a contract's length before the album took them, the older first.
    dragon->contractDate = GameClock::Now().AddDays(race == 102 ? -60 : -30);
    game.albumData->AddDragon(dragon)->favo = race == 102;
  }
  for (int32_t person : {1, 4, 3}) game.albumData->AddPerson(static_cast<MasterEnum::Person>(person));
  for (int32_t seen : {1, 4}) game.albumData->UnsetNew(static_cast<MasterEnum::Person>(seen));
  game.albumData->newPerson = true;
  // The prologue seen, which the persons' first help rows wait for.
  game.systemFlagData->SetFlag(static_cast<int32_t>(MasterEnum::SystemFlag::SystemFlag_GameInit), true);
  const auto florist = static_cast<MasterEnum::Event>(2);
  game.eventData->Open(florist);
  if (const auto open = game.eventData->GetOpenData(florist)) open->ForwardEpisode();
  game.medalData->TrySetStatus(static_cast<MasterEnum::Medal>(1));
  game.medalData->gotNewMedal = true;
}

int Write(const CommandLine& options, bool turnsOut, bool adventure, bool finished, bool events, bool maps, bool arena,
          bool pvp, bool album, std::ostream& out, std::ostream& err) {
  Settings& settings = Settings::instance();
  const std::string deployment = (std::filesystem::path(options.assets) / Settings::DeploymentFile).string();
  if (auto read = settings.LoadDeployment(deployment); !read) {
    err << read.error << '\n';
    return 1;
  }
  if (auto read = settings.Load(options.settings); !read) {
    err << read.error << '\n';
    return 1;
  }
  if (const std::string problem = CryptoKeys::Problem(); !problem.empty()) {
    err << problem << '\n';
    return 1;
  }
  if (const auto made = FileLayer::slot().current()->CreateFolders(options.dataDir); !made) {
    err << made.error << '\n';
    return 1;
  }
  eng::Application::SetPersistentDataPath(options.dataDir);
  eng::AssetStore::instance().SetRoot(options.assets);
  eng::Engine engine;
  if (!SystemObject::EnsureCreated()) {
    err << "the assets folder " << options.assets << " lacks the system template " << SystemObject::kSystemTemplatePath
        << '\n';
    return 1;
  }
  // A person's game is never overwritten, not even one that exists only as a shadow.
  if (const std::string found = AnySaveFile(options.dataDir); !found.empty()) {
    err << "the data folder already holds a saved game: " << found << '\n';
    return 1;
  }
  // --seed makes the dragon's draws repeatable.
  if (options.seed) eng::Random::InitState(static_cast<int32_t>(*options.seed));
  MasterData::MasterDataExtension::Preprocess();
  GameDataManager& store = *GameDataManager::instance();
  if (auto failure = store.LoadGameDataStep()) {
    err << "a new game could not be made: " << *failure << '\n';
    return 1;
  }
  auto game = GameData::current();
  game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(kSampleRace), true);
  // Rods and accessories enough to page through the equipment screen; the shop keeps rod 2 to sell.
  for (int32_t rod : {4, 3}) game->inventory->AddRod(static_cast<MasterEnum::Rod>(rod));
  for (int32_t rod : {9998, 9999})
    game->inventory->AddRod(Inventory::CreateUltimateRod(static_cast<MasterEnum::Rod>(rod)));
  for (int32_t item = 601; item <= 605; ++item) game->inventory->AddItem(static_cast<MasterEnum::Item>(item), 1);
  // Skill points to spend on the breeder screen.
  game->breederData->skillPoint = 5;
  // Named as the naming screen would have it, after its race.
  if (const MasterData::DragonRace* race = game->currentDragon->raceData)
    game->currentDragon->name = race->name().current;
  // Turns advance only through adventures and battles; this game starts where the contract has run out.
  if (turnsOut) game->currentDragon->__contractTurn = game->currentDragon->__contractPeriod;
  game->storyProgress = StoryProgress::DoneTutorial;
  SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_002), true);
  // A game already begun: the consent was given and the prologue has run, so a start goes to the garden.
  game->systemFlagData->SetFlag(static_cast<int32_t>(MasterEnum::SystemFlag::SystemFlag_PrivacyPolicy), true);
  game->systemFlagData->SetFlag(static_cast<int32_t>(MasterEnum::SystemFlag::SystemFlag_GameInit), true);
  StockSampleGoods(*game);
  if (adventure || finished) StartSampleAdventure(*game, finished);
  if (events) OpenSampleEvents(*game);
  if (maps) StockSampleMaps(*game);
  // Arena rank D's second battle won already by a dragon raised for it: a win of its first completes the rank.
  if (arena) {
    game->areanaData->GetOrAddBattle(static_cast<MasterEnum::Areana>(2))->cleared = true;
    DragonData& dragon = *game->currentDragon;
    dragon._baseHP = static_cast<int16_t>(dragon._baseHP + 200);
    dragon._basePOW = static_cast<int16_t>(dragon._basePOW + 100);
    dragon._baseHIT = static_cast<int16_t>(dragon._baseHIT + 60);
    dragon._baseSPD = static_cast<int16_t>(dragon._baseSPD + 40);
  }
  if (pvp) RememberSampleTeam(*game);
  if (album) FillSampleAlbum(*game);
  if (!store.SaveGameData()) {
    err << "the game could not be saved at " << GameDataManager::savePath() << '\n';
    return 1;
  }
  out << "saved a new game with a contracted dragon" << (turnsOut ? " whose turns have run out" : "")
      << (finished    ? " back from an adventure"
          : adventure ? " on an adventure"
                      : "")
      << " at " << GameDataManager::savePath() << '\n';
  return 0;
}
}  // namespace

const char* SampleSaveCommand::Usage() {
  return "usage: scalegrove sample-save [--assets DIR] [--data-dir DIR] [--settings FILE] [--seed N] [--turns-out]\n"
         "       [--adventure | --adventure-finished] [--events] [--maps] [--arena] [--pvp] [--album]\n"
         "  writes a new game with a contracted dragon into a data folder that holds no saved game;\n"
         "  with --turns-out the dragon's contract turns have run out; with --adventure the dragon is on an\n"
         "  adventure of two courses (--scene ADV shows it); with --adventure-finished an adventure of a course,\n"
         "  the rare cave and a second course has finished and its results wait (--scene World shows them);\n"
         "  with --events a visitor of every event kind waits in the garden (the rod smith on the world map);\n"
         "  with --maps the breeder holds two found treasure maps to share or use and 300 daily points;\n"
         "  with --arena the dragon is raised and the second battle of arena rank D is won already, so a win\n"
         "  of its first completes the rank; with --pvp three dragons of earlier contracts can join the PvP team;\n"
         "  with --album two past dragons, three persons, a story and a medal wait in the menu's album and records\n";
}

int SampleSaveCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> rest;
  bool turnsOut = false;
  bool adventure = false;
  bool finished = false;
  bool events = false;
  bool maps = false;
  bool arena = false;
  bool pvp = false;
  bool album = false;
  for (const std::string& arg : args) {
    if (arg == "--turns-out") {
      turnsOut = true;
    } else if (arg == "--adventure") {
      adventure = true;
    } else if (arg == "--adventure-finished") {
      finished = true;
    } else if (arg == "--events") {
      events = true;
    } else if (arg == "--maps") {
      maps = true;
    } else if (arg == "--arena") {
      arena = true;
    } else if (arg == "--pvp") {
      pvp = true;
    } else if (arg == "--album") {
      album = true;
    } else {
      rest.push_back(arg);
    }
  }
  auto options = CommandLine::Parse(rest);
  if (!options) {
    err << options.error() << '\n' << Usage();
    return 2;
  }
  if (options->help) {
    out << Usage();
    return 0;
  }
  options->ApplyDefaults();
  return Write(*options, turnsOut, adventure, finished, events, maps, arena, pvp, album, out, err);
}
