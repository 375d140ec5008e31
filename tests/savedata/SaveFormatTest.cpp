// The stored layouts: known bytes, round trips, and what reading does with documents that differ.
#include <gtest/gtest.h>

#include <vector>

#include "SampleRecords.h"
#include "SaveTestFixture.h"
#include "engine/codec/MsgPackDocument.h"
#include "engine/sys/TimeZone.h"
#include "savedata/ADVData.h"
#include "savedata/GameData.h"
#include "savedata/LanguageData.h"
#include "savedata/MapHistoryData.h"
#include "savedata/PvPMatchData.h"

namespace {

using Bytes = std::vector<uint8_t>;

template <class T>
Bytes Write(const std::shared_ptr<T>& record) {
  SaveWriter w;
  savefmt::Value<std::shared_ptr<T>>::Write(w, record);
  return w.Take();
}

template <class T>
std::shared_ptr<T> Read(const Bytes& bytes) {
  const auto doc = eng::codec::MsgPackDocument::Decode(bytes);
  return savefmt::Value<std::shared_ptr<T>>::Read(doc.root());
}

// A hand-written document: a map whose entries are given as already encoded keys and values.
Bytes Map(std::initializer_list<std::pair<const char*, Bytes>> entries) {
  SaveWriter w;
  w.MapHeader(static_cast<uint32_t>(entries.size()));
  for (const auto& [key, value] : entries) {
    w.Str(key);
    w.Raw(value);
  }
  return w.Take();
}

class SaveFormatTest : public SaveTestFixture {};

}  // namespace

TEST_F(SaveFormatTest, KnownBytes) {
  auto language = std::make_shared<LanguageData>();
  language->language = Language::EN;
  EXPECT_EQ(Write(language), (Bytes{0x81, 0xA8, 0x6C, 0x61, 0x6E, 0x67, 0x75, 0x61, 0x67, 0x65, 0x01}));

  auto result = std::make_shared<DragonData::BattleResult>();
  result->totalBattle = 3;
  result->totalWin = 2;
  EXPECT_EQ(Write(result), (Bytes{0x92, 0x03, 0x02}));

  Bytes flags = {0x81, 0xA7, '_', 'b', 'u', 'f', 'f', 'e', 'r', 0xC4, 141};
  flags.resize(flags.size() + 141, 0);
  EXPECT_EQ(Write(std::make_shared<SystemFlagData>()), flags);

  EXPECT_EQ(Write(std::make_shared<DataBackupInfo>()),
            (Bytes{0x82, 0xAA, 'b', 'a', 'c', 'k', 'u', 'p', 'C', 'o', 'd', 'e', 0xC0, 0xAF, '_',
                   'b',  'a',  'c', 'k', 'u', 'p', 'D', 'a', 't', 'e', 'T', 'i', 'c',  'k',  0x00}));

  // A normal rod (new, so marked) writes nil where an ultimate rod's effects stand.
  EXPECT_EQ(Write(Inventory::Rod::Create(static_cast<MasterEnum::Rod>(1))), (Bytes{0x93, 0x01, 0xC3, 0xC0}));

  EXPECT_EQ(Write(std::shared_ptr<DragonData>()), Bytes{0xC0});
}

TEST_F(SaveFormatTest, NewGameInventoryWritesAnEmptyRingOf1000Slots) {
  Inventory inventory;
  inventory.Initialize();
  SaveWriter w;
  Serialize(w, *inventory._sharedMapBlackList);
  const auto doc = eng::codec::MsgPackDocument::Decode(w.bytes());
  const auto ring = doc.root();
  ASSERT_EQ(ring.MapKey(0).AsStr(), "_uidArray");
  ASSERT_EQ(ring.MapValue(0).ArraySize(), 1000u);
  for (uint32_t i = 0; i < 1000; ++i) EXPECT_TRUE(ring.MapValue(0).ArrayAt(i).IsNil());
  EXPECT_EQ(ring.MapValue(1).AsInt(0, 0), 0);
  EXPECT_EQ(ring.MapValue(2).AsInt(0, 0), 0);
}

TEST_F(SaveFormatTest, NoAdventureWritesItsDestinationsAsNil) {
  auto adv = std::make_shared<ADVData>();
  const auto destinations = [](const Bytes& bytes) {
    const auto doc = eng::codec::MsgPackDocument::Decode(bytes);
    const auto root = doc.root();
    for (uint32_t i = 0; i < root.MapSize(); ++i) {
      if (root.MapKey(i).AsStr() == "destinations")
        return root.MapValue(i).IsNil() ? -1 : int(root.MapValue(i).ArraySize());
    }
    return -2;
  };
  EXPECT_EQ(destinations(Write(adv)), -1);
  adv->destinations = {std::make_shared<ADVData::Destination>()};
  EXPECT_EQ(destinations(Write(adv)), 1);
  EXPECT_TRUE(Read<ADVData>(Write(std::make_shared<ADVData>()))->destinations.empty());
}

TEST_F(SaveFormatTest, EveryRecordTypeRoundTrips) {
  // Every stored member is filled with a value of its own, so writing what was read gives the same
  // bytes only when every member of every record came back.
  const Bytes game = Write(sample::FullGameData());
  EXPECT_EQ(Write(Read<GameData>(game)), game);
  const Bytes history = Write(sample::FullMapHistory());
  EXPECT_EQ(Write(Read<MapHistoryData>(history)), history);
  const Bytes match = Write(sample::FullPvPMatch());
  EXPECT_EQ(Write(Read<PvPMatchData>(match)), match);

  const auto back = Read<GameData>(game);
  EXPECT_EQ(back->turnRandomSeed, -2147483647);
  EXPECT_EQ(back->currentDragon->individualRates[1], 1.05f);
  EXPECT_EQ(back->albumData->dragonHistory.size(), 40u);
  EXPECT_EQ(back->inventory->_mapList.size(), 60u);
  EXPECT_FALSE(back->inventory->_rodList[0]->effects.has_value());
  EXPECT_EQ(back->inventory->_rodList[8]->effects->size(), 2u);
}

// The budgets of a save document leave room for ten of the fullest game the rules allow.
TEST_F(SaveFormatTest, TheFullestGameUsesATenthOfEachBudget) {
  eng::codec::MsgPackLimits tenth = savefmt::kLimits;
  tenth.maxElements /= 10;
  tenth.maxPayload /= 10;
  tenth.maxBuilt /= 10;
  SaveWriter w(tenth);
  savefmt::Value<std::shared_ptr<GameData>>::Write(w, sample::FullGameData());
  const auto doc = eng::codec::MsgPackDocument::Decode(w.Take(), tenth);
  EXPECT_TRUE(savefmt::Value<std::shared_ptr<GameData>>::Read(doc.root()));
}

TEST_F(SaveFormatTest, AKeyedRecordNeedsEveryKeyOfItsWriterAndNoOther) {
  // The whole record with one value changed reads; the later of two equal keys wins.
  const auto language = [](std::initializer_list<std::pair<const char*, Bytes>> entries) {
    return Read<LanguageData>(Map(entries));
  };
  EXPECT_EQ(language({{"language", {0x01}}})->language, Language::EN);
  EXPECT_EQ(language({{"language", {0x01}}, {"language", {0x00}}})->language, Language::JP);

  const Bytes nested = Map({{"deep", Map({{"x", {0x93, 1, 2, 3}}})}});
  const Bytes damaged[] = {
      Map({}),                                                 // its one key missing
      Map({{"language", {0x01}}, {"unknownNumber", {0x05}}}),  // a key no writer writes
      Map({{"language", {0x01}}, {"unknownMap", nested}}),     // the same with a record as value
      Map({{"Language", {0x01}}}),                             // a key of another spelling
  };
  for (const Bytes& doc : damaged) EXPECT_THROW(Read<LanguageData>(doc), SaveFormatError);
  SaveWriter numberKey;
  numberKey.MapHeader(1);
  numberKey.Int(0);
  numberKey.Int(1);
  EXPECT_THROW(Read<LanguageData>(numberKey.Take()), SaveFormatError);

  // The game record is held to the same rule.
  auto game = sample::FullGameData();
  const Bytes good = Write(game);
  EXPECT_TRUE(Read<GameData>(good));
  EXPECT_THROW(Read<GameData>(Map({{"uuid", {0xA3, 'a', 'b', 'c'}}, {"__money", {0xCD, 0x13, 0x88}}})),
               SaveFormatError);
  game->recordData = nullptr;
  EXPECT_TRUE(Read<GameData>(Write(game)));  // a record written as nil is no missing key

  // A dragon read without its name has none, not the constructor's "no name".
  const auto dragon = Read<DragonData>(Bytes{0x91, 0x07});
  EXPECT_EQ(dragon->ID, 7);
  EXPECT_FALSE(dragon->name.has_value());
  EXPECT_TRUE(dragon->individualRates.empty());
}

TEST_F(SaveFormatTest, ShortAndLongPositionArrays) {
  auto dragon = sample::FullDragon(3);
  Bytes bytes = Write(dragon);
  // 20 of the 21 positions: recontractNum reads 0.
  ASSERT_EQ(bytes[0], 0xDC);  // 21 elements: an array with a 16-bit count
  Bytes shorter = bytes;
  shorter[2] = 20;
  shorter.pop_back();
  EXPECT_EQ(Read<DragonData>(shorter)->recontractNum, 0);
  EXPECT_EQ(Read<DragonData>(shorter)->contractDate, dragon->contractDate);

  // Extra positions of any type are skipped.
  Bytes longer = bytes;
  longer[2] = 23;
  longer.insert(longer.end(), {0x81, 0xA1, 'k', 0x92, 0x01, 0xC0});
  longer.push_back(0xC3);
  EXPECT_EQ(Write(Read<DragonData>(longer)), bytes);
}

TEST_F(SaveFormatTest, WrongTypesStopTheRead) {
  const Bytes cases[] = {
      Map({{"__money", {0xA1, '1'}}}),                           // text where a number stands
      Map({{"autoBattle", {0x01}}}),                             // number where a boolean stands
      Map({{"mapShareCount", {0xCF, 1, 0, 0, 0, 0, 0, 0, 0}}}),  // out of the 32-bit range
      Map({{"currentDragon", Map({})}}),                         // a map where a position array stands
      Map({{"uuid", {0x05}}}),
      Bytes{0x93, 0x01, 0x02, 0x03},  // an array where a map stands
  };
  for (const auto& doc : cases) EXPECT_THROW(Read<GameData>(doc), SaveFormatError);
  // An 8-bit member refuses values beyond its range.
  EXPECT_THROW(Read<DragonData>(Bytes{0x94, 0x01, 0x00, 0xC0, 0xCC, 200}), SaveFormatError);
}

TEST_F(SaveFormatTest, LocalDatesFollowTheTimeZoneUnspecifiedOnesKeepTheirTicks) {
  using eng::sys::DateTime;
  using eng::sys::DateTimeKind;
  auto memory = std::make_shared<PvPMatchData::Memory>();
  memory->lastMatchDate = DateTime(2024, 3, 1, 10, 0, 0, DateTimeKind::Local);
  const Bytes local = Write(memory);
  EXPECT_EQ(local[2], 0xD3);  // a local date is negative as a signed 64-bit value
  EXPECT_EQ(Read<PvPMatchData::Memory>(local)->lastMatchDate, memory->lastMatchDate);

  // In a zone one hour to the west the same instant reads one hour earlier on the clock.
  eng::sys::TimeZone::slot().Install(eng::sys::TimeZone::Fixed(eng::sys::TimeSpan::FromHours(8)));
  const DateTime moved = Read<PvPMatchData::Memory>(local)->lastMatchDate;
  EXPECT_EQ(moved, DateTime(2024, 3, 1, 9, 0, 0));
  EXPECT_EQ(moved.Kind(), DateTimeKind::Local);

  memory->lastMatchDate = DateTime(2024, 3, 1, 10, 0, 0);
  const Bytes unspecified = Write(memory);
  eng::sys::TimeZone::slot().Install(eng::sys::TimeZone::Fixed(eng::sys::TimeSpan::FromHours(-5)));
  EXPECT_EQ(Read<PvPMatchData::Memory>(unspecified)->lastMatchDate.Ticks(), memory->lastMatchDate.Ticks());
}

TEST_F(SaveFormatTest, NilRecordsInsideListsKeepTheirPlaceAsBlankRecords) {
  // _mapList: [nil, ["u", 0, true]]
  const Bytes doc = Map({{"_mapList", {0x92, 0xC0, 0x93, 0xA1, 'u', 0x00, 0xC3}}});
  const auto history = Read<MapHistoryData>(doc);
  ASSERT_EQ(history->_mapList.size(), 2u);
  ASSERT_TRUE(history->_mapList[0]);
  EXPECT_EQ(history->_mapList[0]->_url, std::nullopt);
  EXPECT_EQ(history->_mapList[1]->_url, "u");

  // An empty ability slot written as nil leaves the later slots where they were.
  auto dragon = std::make_shared<DragonData>();
  dragon->InitializeAbilities({static_cast<MasterEnum::Ability>(1),
                               {},
                               static_cast<MasterEnum::Ability>(3),
                               static_cast<MasterEnum::Ability>(4)});
  dragon->abilities[1] = nullptr;
  auto read = Read<DragonData>(Write(dragon));
  ASSERT_EQ(read->abilities.size(), 4u);
  EXPECT_EQ(read->abilities[1]->__ID, 0);
  EXPECT_EQ(read->abilities[2]->__ID, 3);
  EXPECT_EQ(read->abilities[3]->__ID, 4);
}
