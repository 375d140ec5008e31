// A save file that is not as its writer wrote it loads its shadow or fails, never as a smaller game;
// numbers beyond their range are held to it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "SampleRecords.h"
#include "SaveTestFixture.h"
#include "engine/core/Log.h"
#include "savedata/Crypto.h"
#include "savedata/GameDataManager.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Builds save files byte by byte, so that a test can damage a record at a chosen place and then
// load it through a new store.
class DamagedRecordTest : public SaveTestFixture {
 protected:
  // The sample game without its last record, so the document ends in its last key and a nil.
  static std::shared_ptr<GameData> Game(int32_t totalTurn) {
    auto game = sample::FullGameData();
    game->dataBackupInfo = nullptr;
    // The turn count serves as a label: after loading it tells which of two otherwise equal files
    // was read.
    game->totalTurn = totalTurn;
    return game;
  }
  // Gives the record before encryption. The damages edit this form, since a change to the
  // encrypted bytes could not be aimed at a single key.
  static Bytes Document(const std::shared_ptr<GameData>& game) {
    SaveWriter w;
    savefmt::Value<std::shared_ptr<GameData>>::Write(w, game);
    return w.Take();
  }
  // Writes the bytes exactly as given and replaces an existing file. Nothing is encrypted here, so
  // callers pass encrypted data where the file is to be opened.
  void Write(const std::string& name, const Bytes& bytes) {
    std::ofstream(File(name), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  Bytes ReadFile(const std::string& name) {
    std::ifstream in(File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

constexpr int32_t kMainTurns = 321;
constexpr int32_t kShadowTurns = 300;

// The game record's top map has 40 entries (a 16-bit count at bytes 1-2) and ends in
// "dataBackupInfo" (a 14-character key) with nil.
struct Damage {
  const char* what;
  // Changes the unencrypted document in place. Each damage that adds or removes an entry also
  // adjusts the map count, so the document stays well formed and only a check of the keys can
  // notice.
  std::function<void(Bytes&)> apply;
};
const Damage kDamages[] = {
    {"a key missing",
     [](Bytes& d) {
       // The low byte of the count goes from 40 to 39. The 16 bytes cut off are the last entry: 1
       // byte of text header, 14 characters and 1 byte of nil.
       d[2] -= 1;
       d.erase(d.end() - 16, d.end());
     }},
    {"a key no record writes",
     [](Bytes& d) {
       d[2] += 1;
       // 0xA5 is the MessagePack header of a 5-byte text, here "extra", and 0x00 is its value, the
       // integer 0.
       d.insert(d.end(), {0xA5, 'e', 'x', 't', 'r', 'a', 0x00});
     }},
    {"a key that is not a text",
     [](Bytes& d) {
       d[2] += 1;
       // In MessagePack 0x07 is the integer 7, standing where a key text belongs, followed by the
       // value 0.
       d.insert(d.end(), {0x07, 0x00});
     }},
    {"a key renamed", [](Bytes& d) { d[d.size() - 2] = 'X'; }},
};

}  // namespace

TEST_F(DamagedRecordTest, ARecordWithoutItsKeysOrWithOthersLoadsTheShadowOrFails) {
  // The damages count back from the end of the document, so it must really end in the nil (0xC0)
  // of the last key.
  ASSERT_EQ(Document(Game(kMainTurns)).back(), 0xC0);
  for (const Damage& damage : kDamages) {
    for (const bool shadow : {true, false}) {
      SCOPED_TRACE(std::string(damage.what) + (shadow ? ", with a shadow" : ", alone"));
      // The pass before may have left a shadow, and the case without one would then load it
      // instead of failing.
      std::filesystem::remove(dataDir / "Daza.sd.sw");
      if (shadow) {
        ASSERT_TRUE(GameDataManager::Save(Game(kShadowTurns), File("Daza.sd.sw")));
      }
      Bytes document = Document(Game(kMainTurns));
      damage.apply(document);
      // The damaged document is encrypted properly, so decryption succeeds and the damage gets as
      // far as the reading of the record.
      Write("Daza.sd", *Crypto::Encrypt(document));

      GameDataManager& store = NewStore();
      const auto failure = store.LoadGameDataStep();
      if (shadow) {
        ASSERT_EQ(failure, std::nullopt);
        EXPECT_EQ(GameData::current()->totalTurn, kShadowTurns);
        EXPECT_TRUE(GameData::current()->currentDragon);
      } else {
        ASSERT_TRUE(failure);
        // rfind with position 0 matches only at the start, so this checks the prefix of the
        // failure text.
        EXPECT_EQ(failure->rfind("load1-1\n", 0), 0u) << *failure;
      }
    }
  }
}

// The cipher has no integrity check: a flipped bit of the IV changes the first block of the record.
TEST_F(DamagedRecordTest, EveryFlippedBitOfTheIVLoadsTheShadow) {
  ASSERT_TRUE(GameDataManager::Save(Game(kMainTurns), File("Daza.sd")));
  const Bytes good = ReadFile("Daza.sd");
  ASSERT_GT(good.size(), 16u);
  // 128 bits are the 16 bytes of the IV at the end of the file. Bit 10, for example, is byte 10 /
  // 8 = 1 of the IV with the mask 1 << 2 = 4.
  for (size_t bit = 0; bit < 128; ++bit) {
    SCOPED_TRACE("bit " + std::to_string(bit));
    // Written anew for each bit, so no pass depends on what the load before did with the files.
    ASSERT_TRUE(GameDataManager::Save(Game(kShadowTurns), File("Daza.sd.sw")));
    Bytes flipped = good;
    flipped[good.size() - 16 + bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
    Write("Daza.sd", flipped);
    GameDataManager& store = NewStore();
    ASSERT_EQ(store.LoadGameDataStep(), std::nullopt);
    EXPECT_EQ(GameData::current()->totalTurn, kShadowTurns);
    EXPECT_TRUE(GameData::current()->currentDragon);
  }
}

TEST_F(DamagedRecordTest, ValuesBeyondTheirRangeAreHeldWithOneWarning) {
  struct Case {
    const char* what;
    // Writes the raw field, past any limit a setter might apply, so the value reaches the file out
    // of range.
    std::function<void(GameData&)> set;
    std::function<int64_t(const GameData&)> read;
    int64_t held;
  };
  // Values are held to the nearest end of their range: a period of 100 becomes 70, a count of 5000
  // becomes 999, a negative number becomes 0. A turn of 127 lies beyond the contract and must
  // leave 0 remaining turns, not a negative number.
  const Case cases[] = {
      {"money below 0", [](GameData& g) { g.__money = -5; }, [](const GameData& g) { return g.GetMoney(); }, 0},
      {"money above its limit", [](GameData& g) { g.__money = 5'000'000'000; },
       [](const GameData& g) { return g.GetMoney(); }, GameData::MoneyMax},
      {"daily points below 0", [](GameData& g) { g.dailyPoint = -1; }, [](const GameData& g) { return g.dailyPoint; },
       0},
      {"a turn past the contract", [](GameData& g) { g.currentDragon->__contractTurn = 127; },
       [](const GameData& g) { return g.currentDragon->GetRemainTurn(); }, 0},
      {"a contract beyond its longest", [](GameData& g) { g.currentDragon->__contractPeriod = 100; },
       [](const GameData& g) { return g.currentDragon->contractPeriod(); }, 70},
      {"a negative turn", [](GameData& g) { g.currentDragon->__contractTurn = -128; },
       [](const GameData& g) { return g.currentDragon->contractTurn(); }, 0},
      {"an item count beyond 999", [](GameData& g) { g.inventory->_itemDict.begin()->second->num = 5000; },
       [](const GameData& g) { return g.inventory->_itemDict.begin()->second->num; }, 999},
      {"a negative lifetime count", [](GameData& g) { g.recordData->battleNum = -3; },
       [](const GameData& g) { return g.recordData->battleNum; }, 0},
      {"the maps shared today", [](GameData& g) { g.mapShareCount = -1; },
       [](const GameData& g) { return g.mapShareCount; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto game = sample::FullGameData();
    c.set(*game);
    ASSERT_TRUE(GameDataManager::Save(game, File("Daza.sd")));
    GameDataManager& store = NewStore();
    // The capture starts after the store is made, so it counts only what is logged from the load
    // on.
    eng::LogCapture log;
    ASSERT_EQ(store.LoadGameDataStep(), std::nullopt);
    EXPECT_EQ(c.read(*GameData::current()), c.held);
    EXPECT_EQ(log.Count("held values that are out of range"), 1);
  }

  // Two at once still make one warning; a game within its ranges makes none.
  auto game = sample::FullGameData();
  game->__money = -1;
  game->totalTurn = -1;
  ASSERT_TRUE(GameDataManager::Save(game, File("Daza.sd")));
  // The order matters. The first pass loads the damaged file, warns once and saves the held values
  // over it at its end; the second pass loads that file and has nothing left to hold.
  for (const bool damaged : {true, false}) {
    GameDataManager& store = NewStore();
    eng::LogCapture log;
    ASSERT_EQ(store.LoadGameDataStep(), std::nullopt);
    EXPECT_EQ(log.Count("held values that are out of range"), damaged ? 1 : 0);
    GameData::Save();
  }
}

TEST_F(DamagedRecordTest, ALanguageBeyondTheTwoIsHeldToThem) {
  // 7 lies above the range and is held to EN, -2 lies below it and is held to JP.
  for (const int32_t stored : {7, -2}) {
    auto language = std::make_shared<LanguageData>();
    language->language = static_cast<Language>(stored);
    ASSERT_TRUE(GameDataManager::Save(language, File("Kiccho.sd")));
    NewStore();
    eng::LogCapture log;
    // The warning is counted by a capture made after the store, so it is this first access that
    // loads the language file.
    ASSERT_TRUE(LanguageData::current());
    EXPECT_EQ(LanguageData::current()->language, stored > 0 ? Language::EN : Language::JP);
    EXPECT_EQ(log.Count("held values that are out of range"), 1);
  }
}

TEST_F(DamagedRecordTest, TemporaryFilesOfUnfinishedSavesAreGoneAtStart) {
  const char* temps[] = {"Daza.sd.tmp", "Daza.sd.sw.tmp", "Kiccho.sd.tmp", "Indrus.sd.tmp", "backup.sd.tmp"};
  // Empty temporary files here and one with content below: both kinds have to go.
  for (const char* name : temps) Write(name, {});
  Write("Caxus.sd.tmp", {1, 2, 3});
  Write("notes.tmp", {});  // not the game's
  GameDataManager& store = NewStore();
  ASSERT_EQ(store.LoadGameDataStep(), std::nullopt);
  // Looked at only after both the new store and the load step, so the test does not fix which of
  // the two removes the files.
  for (const char* name : temps) EXPECT_FALSE(Exists(name)) << name;
  EXPECT_FALSE(Exists("Caxus.sd.tmp"));
  EXPECT_TRUE(Exists("notes.tmp"));
}
