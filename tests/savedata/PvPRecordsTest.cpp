/*
 * Exercises the PvP team, its battle points and the JSON form of a team entry on the record that
 * the fixture's SetUp loads before each test. The tests reach pvpMemberData and pvpData through
 * game and change them in place, so a later check in a test depends on the calls before it. An
 * entry is made from the current dragon or by Register, then written with ToDictionary and read
 * back with FromDictionary, which also gets broken input here.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SampleGameFixture.h"
#include "foundation/DataDict.h"
#include "masterdata/DragonRace.h"
#include "savedata/PvPData.h"
#include "savedata/PvPMember.h"

namespace {

MasterEnum::DragonRace Race(int id) {
  return static_cast<MasterEnum::DragonRace>(id);
}

class PvPRecordsTest : public SampleGameFixture {};

TEST_F(PvPRecordsTest, NewTeamHoldsTheFreeRaces) {
  const PvPMember& team = *game->pvpMemberData;
  ASSERT_EQ(team.dragonByRace.size(), 3u);  // 101, 201 and 301; the races with a fee get none
  for (int race : {101, 201, 301}) {
    EXPECT_EQ(*team.Get(Race(race))->data->name, MasterData::DragonRace::Select(Race(race))->name().current);
    // Two empty names would pass the comparison above, so the text itself has to be there.
    EXPECT_FALSE(team.Get(Race(race))->data->name->empty());
  }
  EXPECT_FALSE(team.IsExists(Race(102)));
  EXPECT_EQ(team.Get(Race(101))->battleResult->totalBattle, 0);
}

TEST_F(PvPRecordsTest, BattlePoints) {
  PvPData& pvp = *game->pvpData;
  // 50 - 20 leaves 30 points: asking for 31 is refused and changes nothing, asking for exactly 30
  // is accepted and leaves 0.
  pvp.totalBp = 50;
  pvp.consumedBp = 20;
  EXPECT_FALSE(pvp.ConsumeBP(31));
  EXPECT_EQ(pvp.battlePoint(), 30);
  EXPECT_TRUE(pvp.ConsumeBP(30));
  EXPECT_EQ(pvp.battlePoint(), 0);

  PvPData::PostData post;
  pvp.SetBasicPostData(post);
  EXPECT_EQ(post, (PvPData::PostData{{"guid", *game->uuid}}));
  pvp.uid = 1234;
  // Emptied so that the guid checked below comes from the second call and not from the first.
  post.clear();
  pvp.SetBasicPostData(post);
  EXPECT_EQ(post, (PvPData::PostData{{"id", "1234"}, {"guid", *game->uuid}}));
}

TEST_F(PvPRecordsTest, TeamOrderNamesTheCurrentDragonZero) {
  PvPMember& team = *game->pvpMemberData;
  EXPECT_EQ(PvPMember::DragonInfo::CreateByCurrentDragon(), nullptr);
  game->currentDragon = DragonData::Create(Race(102), true);
  game->currentDragonPvPBattleResult = std::make_shared<DragonData::BattleResult>();
  game->currentDragonPvPBattleResult->totalWin = 4;
  const auto current = PvPMember::DragonInfo::CreateByCurrentDragon();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->data, game->currentDragon);
  EXPECT_EQ(current->battleResult, game->currentDragonPvPBattleResult);
  // The null entry is dropped, and the current dragon goes in as 0 instead of its race 102, so
  // four arguments give three numbers.
  team.UpdateTeamDragonList({team.Get(Race(201)), current, nullptr, team.Get(Race(101))});
  EXPECT_EQ(team.teamDragonRaceList, (std::vector<int32_t>{201, 0, 101}));

  team.Register(game->currentDragon, game->currentDragonPvPBattleResult);
  ASSERT_TRUE(team.IsExists(Race(102)));
  EXPECT_EQ(team.Get(Race(102))->battleResult->totalWin, 4);
  EXPECT_NE(team.Get(Race(102))->battleResult, game->currentDragonPvPBattleResult);  // a copy
}

TEST_F(PvPRecordsTest, TeamEntryDictionaryFormRoundTrips) {
  auto dragon = DragonData::Create(Race(101), true);
  // Even with a null battle result the entry must get a record of its own, because the next lines
  // write through it.
  game->pvpMemberData->Register(dragon, nullptr);
  const auto entry = game->pvpMemberData->Get(Race(101));
  entry->battleResult->totalBattle = 7;
  entry->battleResult->totalWin = 5;
  const auto dict = entry->ToDictionary();
  // ordered_json keeps insertion order, while nlohmann's default json sorts its keys and would put
  // battleResult before date.
  EXPECT_EQ(dict.begin().key(), "date");
  EXPECT_EQ(std::next(dict.begin()).key(), "battleResult");
  EXPECT_EQ(std::next(dict.begin(), 2).key(), "dragon");

  const auto back = PvPMember::DragonInfo::FromDictionary(dict);
  EXPECT_EQ(back->date, entry->date);
  EXPECT_EQ(back->battleResult->totalWin, 5);
  EXPECT_EQ(back->data->race, Race(101));
  EXPECT_EQ(back->ToString(), entry->ToString());
}

// Another player's entry: a date or battle record that is missing or unreadable reads as the zero date or
// an empty record; an entry that is no dictionary or holds no dragon cannot be read.
TEST_F(PvPRecordsTest, TeamEntryFromBrokenRecords) {
  for (const char* text :
       {R"({"dragon":{}})", R"({"date":"yesterday","battleResult":[],"dragon":{}})",
        R"({"date":"2024-13-40T99:00:00Z","dragon":{}})", R"({"date":"2024-05-10T12:00:00.5+25:00","dragon":{}})"}) {
    const auto entry = PvPMember::DragonInfo::FromDictionary(nlohmann::ordered_json::parse(text));
    ASSERT_NE(entry, nullptr) << text;
    EXPECT_EQ(entry->date, eng::sys::DateTime()) << text;
    EXPECT_EQ(entry->battleResult->totalBattle, 0) << text;
    EXPECT_NE(entry->data, nullptr) << text;
  }
  // In the third text the bad date and record would be tolerated; the dragon being a string is
  // what makes it throw.
  for (const char* text :
       {R"({})", R"([1,2])", R"({"date":"yesterday","battleResult":5,"dragon":"x"})", R"({"dragon":[1]})", R"(null)"}) {
    EXPECT_THROW(PvPMember::DragonInfo::FromDictionary(nlohmann::ordered_json::parse(text)), Network::DataError)
        << text;
  }
  // 03:00 UTC plus nine hours gives 12:00 local time.
  const auto utc = PvPMember::DragonInfo::FromDictionary(
      nlohmann::ordered_json::parse(R"({"date":"2024-05-10T03:00:00Z","dragon":{}})"));
  EXPECT_EQ(utc->date, eng::sys::DateTime(2024, 5, 10, 12, 0, 0));  // the fixture's zone is +9
}

}  // namespace
