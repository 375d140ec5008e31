// The save store: the file states, the load step and its codes, and the side records' list rules.
#include <gtest/gtest.h>

#include <fstream>

#include "SampleRecords.h"
#include "SaveTestFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "savedata/Crypto.h"
#include "savedata/GameDataManager.h"

namespace {

class GameDataManagerTest : public SaveTestFixture {
 protected:
  // Writes a game record as the store would, then forgets the store.
  void SaveGame(const std::shared_ptr<GameData>& game, const std::string& path) {
    // A fatal assertion leaves this helper alone and not the calling case, which would go on
    // without its file.
    ASSERT_TRUE(GameDataManager::Save(game, path));
  }
  // Replaces the file with plain text that was not encrypted, so it cannot be read as a record.
  void Damage(const std::string& name) {
    std::ofstream(File(name), std::ios::binary | std::ios::trunc) << "not a save file at all";
  }
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(File(name), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A document within every limit of one array but beyond the whole document's: five lists of
  // 65,536 nils.
  static std::vector<uint8_t> BeyondTheBudget() {
    // Each list stays at 65,536 elements, but together they hold 5 * 65,536 = 327,680, which is
    // over the limit for the whole document. Encrypting it properly makes the reading of the
    // document fail, not the decryption.
    SaveWriter w;
    w.ArrayHeader(5);
    for (int list = 0; list < 5; ++list) {
      w.ArrayHeader(1u << 16);
      for (uint32_t i = 0; i < (1u << 16); ++i) w.Nil();
    }
    return *Crypto::Encrypt(w.Take());
  }
};

}  // namespace

TEST_F(GameDataManagerTest, NoFilesStartsANewGameAndWritesNothing) {
  GameDataManager& store = NewStore();
  // No value means success; a failure returns a text that starts with the code of its step.
  EXPECT_EQ(store.LoadGameDataStep(), std::nullopt);
  const auto game = GameData::current();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->GetMoney(), 5000);
  EXPECT_EQ(game->releaseVer, 6);
  EXPECT_EQ(game->uuid->size(), 36u);
  EXPECT_TRUE(game->inventory && game->breederData && game->dataBackupInfo);
  EXPECT_TRUE(MapHistoryData::current()->_mapList.empty());
  EXPECT_TRUE(PvPMatchData::current()->matchMemories.empty());
  for (const char* name : {"Daza.sd", "Caxus.sd", "Kiccho.sd", "Indrus.sd"}) EXPECT_FALSE(Exists(name)) << name;

  // A finished save leaves the main file alone, with neither a shadow nor a temporary file beside
  // it.
  GameData::Save();
  EXPECT_TRUE(Exists("Daza.sd"));
  EXPECT_FALSE(Exists("Daza.sd.sw"));
  EXPECT_FALSE(Exists("Daza.sd.tmp"));
}

TEST_F(GameDataManagerTest, NoneIsNeverSavedOverARecord) {
  auto game = sample::FullGameData();
  SaveGame(game, File("Daza.sd"));
  // Saving an empty pointer reports false before the good file is touched, as the next load shows.
  EXPECT_FALSE(GameDataManager::Save(std::shared_ptr<GameData>(), File("Daza.sd")));
  GameDataManager& store = NewStore();
  ASSERT_EQ(store.LoadGameDataStep(), std::nullopt);
  EXPECT_EQ(GameData::current()->uuid, game->uuid);
  EXPECT_FALSE(Exists("Daza.sd.sw"));
  EXPECT_FALSE(Exists("Daza.sd.tmp"));
}

TEST_F(GameDataManagerTest, SavedRecordComesBackAndOnLoadCompletesIt) {
  auto game = sample::FullGameData();
  // Removed before saving, so that the value found after the load can come only from the load
  // itself.
  game->dataBackupInfo = nullptr;  // an older save without it
  SaveGame(game, File("Daza.sd"));
  GameDataManager& store = NewStore();
  ASSERT_EQ(store.LoadGameDataStep(), std::nullopt);
  const auto back = GameData::current();
  EXPECT_EQ(back->uuid, game->uuid);
  EXPECT_TRUE(back->dataBackupInfo);
  EXPECT_EQ(back->currentDragon->IDStr, "0101");
  EXPECT_EQ(back->breederData->equipRod, back->inventory->_rodList[2]);
}

TEST_F(GameDataManagerTest, ShadowOnlyIsReadAndKeptUntilTheNextSave) {
  // Just the shadow exists, as if the main file had been lost.
  SaveGame(sample::FullGameData(), File("Daza.sd.sw"));
  {
    GameDataManager& store = NewStore();
    eng::LogCapture log;
    ASSERT_EQ(store.LoadGameDataStep(), std::nullopt);
    EXPECT_TRUE(log.Contains("Load from shadow path:"));
    EXPECT_EQ(GameData::current()->totalTurn, 321);
    EXPECT_TRUE(Exists("Daza.sd.sw"));  // the only copy on disk
    EXPECT_FALSE(Exists("Daza.sd"));
    GameData::Save();
    EXPECT_TRUE(Exists("Daza.sd"));
    EXPECT_FALSE(Exists("Daza.sd.sw"));
  }
  // A new store has to find the record in the main file, because the shadow is gone by now.
  GameDataManager& fresh = NewStore();
  ASSERT_EQ(fresh.LoadGameDataStep(), std::nullopt);
  EXPECT_EQ(GameData::current()->totalTurn, 321);
}

TEST_F(GameDataManagerTest, DamagedMainWithAGoodShadowLoadsTheShadow) {
  SaveGame(sample::FullGameData(), File("Daza.sd.sw"));
  // The main file decrypts but breaks the size limit; further down it is damaged in the other way,
  // as plain text. Both have to lead to the shadow.
  Write("Daza.sd", BeyondTheBudget());
  {
    GameDataManager& store = NewStore();
    eng::LogCapture log;
    ASSERT_EQ(store.LoadGameDataStep(), std::nullopt);
    EXPECT_EQ(log.Count("document has too many elements"), 1);
    EXPECT_EQ(GameData::current()->totalTurn, 321);
  }
  Damage("Daza.sd");
  {
    GameDataManager& store = NewStore();
    eng::LogCapture log;
    ASSERT_EQ(store.LoadGameDataStep(), std::nullopt);
    // The sample adventure breaks the record's own rules (three destinations under way), which the
    // load repairs with warnings of its own.
    EXPECT_EQ(log.Count("Load from shadow path:"), 1);
    EXPECT_EQ(GameData::current()->totalTurn, 321);
    // The shadow holds 321. A new number lets the last load tell the freshly written main file
    // from the old copy.
    GameData::current()->totalTurn = 322;
    GameData::Save();
    EXPECT_FALSE(Exists("Daza.sd.sw"));
  }
  GameDataManager& fresh = NewStore();
  ASSERT_EQ(fresh.LoadGameDataStep(), std::nullopt);
  EXPECT_EQ(GameData::current()->totalTurn, 322);
}

TEST_F(GameDataManagerTest, DamagedMainWithoutAGoodCopyFailsWithItsStepCode) {
  for (const bool withDamagedShadow : {false, true}) {
    Damage("Daza.sd");
    if (withDamagedShadow) Write("Daza.sd.sw", BeyondTheBudget());
    // A readable history file is put in place, so its record staying empty proves that the later
    // step did not run and not that the file was absent.
    auto history = std::make_shared<MapHistoryData>();
    history->AddURL("link");
    ASSERT_TRUE(GameDataManager::Save(history, File("Caxus.sd")));

    GameDataManager& store = NewStore();
    const auto failure = store.LoadGameDataStep();
    ASSERT_TRUE(failure);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the text open.
    EXPECT_EQ(failure->rfind("load1-1\n", 0), 0u) << *failure;
    EXPECT_FALSE(GameData::current());
    EXPECT_FALSE(MapHistoryData::current());  // later steps do not run
  }
}

TEST_F(GameDataManagerTest, LoadRoutineEndsOneFrameAfterTheRecordsAreHeld) {
  GameDataManager& store = NewStore();
  // The routine runs up to its first wait inside StartCoroutine, so the records are already there
  // before a frame passes.
  const eng::Coroutine load = store.StartCoroutine(store.CoLoadGameData());
  EXPECT_TRUE(GameData::current() && MapHistoryData::current() && PvPMatchData::current());
  EXPECT_FALSE(load.done());
  Step();
  EXPECT_TRUE(load.done());
  EXPECT_FALSE(eng::Application::quitRequested());
}

TEST_F(GameDataManagerTest, FailedLoadRoutineReportsTheStepAndQuits) {
  Damage("Daza.sd");
  GameDataManager& store = NewStore();
  const eng::Coroutine load = store.StartCoroutine(store.CoLoadGameData());
  // A failure ends the routine at once, without the frame that a successful load waits for.
  EXPECT_TRUE(load.done());
  EXPECT_TRUE(log().Contains("load1-1\n"));
  EXPECT_TRUE(eng::Application::quitRequested());
}

TEST_F(GameDataManagerTest, WrongKeyFailsTheLoad) {
  SaveGame(sample::FullGameData(), File("Daza.sd"));
  // The key changes after the save, so the file is intact and still cannot be read. The result is
  // the same code as for a damaged file.
  Settings::instance().Set("SaveDataCryptoKey", "another-key-0123456789abcdefghij");
  GameDataManager& store = NewStore();
  const auto failure = store.LoadGameDataStep();
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->rfind("load1-1\n", 0), 0u);
}

TEST_F(GameDataManagerTest, LanguageIsLazyAndWrittenOnlyWhenSaved) {
  EXPECT_FALSE(LanguageData::current());  // no store yet
  NewStore();
  // The system language has to be set before the first access, because that access makes the
  // choice. Reading it writes no file.
  eng::Application::SetSystemLanguage(eng::SystemLanguage::Japanese);
  ASSERT_TRUE(LanguageData::current());
  EXPECT_EQ(LanguageData::current()->language, Language::JP);
  EXPECT_FALSE(Exists("Kiccho.sd"));
  LanguageData::current()->language = Language::EN;
  LanguageData::Save();
  EXPECT_TRUE(Exists("Kiccho.sd"));
}

TEST_F(GameDataManagerTest, UnreadableLanguageFileStartsANewChoice) {
  // Unlike a damaged game record, this costs only the stored choice: a warning is logged and the
  // system language is used.
  Damage("Kiccho.sd");
  NewStore();
  eng::Application::SetSystemLanguage(eng::SystemLanguage::English);
  eng::LogCapture log;
  ASSERT_TRUE(LanguageData::current());
  EXPECT_EQ(LanguageData::current()->language, Language::EN);
  EXPECT_TRUE(log.Count(eng::LogLevel::Warning) >= 1);
}

TEST_F(GameDataManagerTest, LinkHistoryKeepsFourAndSwapsARepeat) {
  MapHistoryData history;
  // The fifth link pushes out the oldest, "a", and leaves b, c, d, e from oldest to newest.
  for (const char* url : {"a", "b", "c", "d", "e"}) history.AddURL(url);
  ASSERT_EQ(history._mapList.size(), 4u);
  EXPECT_EQ(history._mapList.front()->_url, "b");

  // Clearing the marks and moving the clock make sure that the mark and date found below come from
  // the repeated link.
  for (auto& m : history._mapList) m->_newMark = false;
  wallClock->Advance(eng::sys::TimeSpan::FromHours(1));
  // The repeated link changes places with the newest: b, c, d, e becomes b, e, d, c. The others do
  // not move up.
  history.AddURL("c");  // the second oldest
  ASSERT_EQ(history._mapList.size(), 4u);
  EXPECT_EQ(history._mapList[1]->_url, "e");
  EXPECT_EQ(history._mapList[3]->_url, "c");
  EXPECT_TRUE(history._mapList[3]->_newMark);
  EXPECT_EQ(history._mapList[3]->_date, eng::sys::DateTime::Now());
  EXPECT_TRUE(history.ExistsNew());
}

TEST_F(GameDataManagerTest, OpponentsKeepTenAndSwapARematch) {
  PvPMatchData match;
  for (int id = 1; id <= 10; ++id) match.AddMemory(id);  // newest first: 10, 9, ..., 1
  wallClock->Advance(eng::sys::TimeSpan::FromHours(1));
  // 8 changes places with the first entry, giving 8, 9, 10, 7 and so on, so 10 lands in third
  // place and 9 stays second.
  match.AddMemory(8);  // the third
  ASSERT_EQ(match.matchMemories.size(), 10u);
  EXPECT_EQ(match.matchMemories[0]->userId, 8);
  EXPECT_EQ(match.matchMemories[2]->userId, 10);
  EXPECT_EQ(match.matchMemories[0]->lastMatchDate, eng::sys::DateTime::Now());

  // A new opponent goes to the front and the last entry, 1, drops out, which leaves 2 at the end.
  match.AddMemory(11);
  ASSERT_EQ(match.matchMemories.size(), 10u);
  EXPECT_EQ(match.matchMemories[0]->userId, 11);
  EXPECT_EQ(match.matchMemories[9]->userId, 2);
}
