// The team record every client uploads and receives: its key order, its dates and the records that
// cannot be read.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/DataDict.h"
#include "foundation/NetUtil.h"
#include "pvp/NetBattlePlayerData.h"
#include "savedata/DictionaryKeys.h"
#include "savedata/SampleGameFixture.h"

namespace {

using Json = nlohmann::ordered_json;
using eng::sys::DateTime;
using eng::sys::DateTimeKind;
using eng::sys::TimeSpan;
using eng::sys::TimeZone;

using sample::Keys;

// Builds a team record in code, turns it into a dictionary and JSON text and reads it back with
// CreateFromJson. Several tests edit the dictionary in between, to stand for what another client
// might send. Reading is lenient about single values and strict about structure: a missing person
// or an unusable contract date becomes a zero value, while a missing or mistyped rod, accessory
// list, team or dragon throws Network::DataError.
class NetBattlePlayerDataTest : public SampleGameFixture {
 protected:
  // One remembered dragon, one empty place and an ultimate rod.
  std::shared_ptr<NetBattlePlayerData> Record() {
    auto record = std::make_shared<NetBattlePlayerData>();
    record->appVer = 2000;
    record->person = static_cast<MasterEnum::Person>(2);
    record->rod = Inventory::CreateUltimateRod(static_cast<MasterEnum::Rod>(9998));
    record->accessories = {static_cast<MasterEnum::Accessory>(3), {}, {}};
    record->dragons = {game->pvpMemberData->Get(static_cast<MasterEnum::DragonRace>(101))};
    return record;
  }
};

TEST_F(NetBattlePlayerDataTest, WritesItsKeysInOrderAndReadsBackTheSameRecord) {
  const auto record = Record();
  record->dragons[0]->data->contractDate = DateTime(638'500'000'000'000'000);
  const Json dict = record->ToDictionary();
  EXPECT_EQ(Keys(dict), (std::vector<std::string>{"app_ver", "person", "rod", "accessories", "dragons"}));
  EXPECT_EQ(Keys(dict["rod"]), (std::vector<std::string>{"id", "effects"}));
  EXPECT_EQ(dict["rod"]["effects"].size(), 2u);
  EXPECT_EQ(Keys(dict["dragons"][0]), (std::vector<std::string>{"date", "battleResult", "dragon"}));
  EXPECT_EQ(Keys(dict["dragons"][0]["dragon"]), sample::kDragonDictionaryKeys);
  // The ticks travel as a JSON string: a number of the same value would not compare equal here.
  EXPECT_EQ(dict["dragons"][0]["dragon"]["contractDate"], "638500000000000000");

  const std::string text = Network::NetUtil::JsonSerialize(dict);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  const auto back = NetBattlePlayerData::CreateFromJson(text);
  EXPECT_EQ(back->ToString(), record->ToString());
  EXPECT_EQ(back->dragons[0]->data->contractDate, DateTime(638'500'000'000'000'000));
}

TEST_F(NetBattlePlayerDataTest, DatesCarryTheWritersOffsetAndReadAsTheSameInstant) {
  const auto record = Record();
  // A local time is written with the offset of the zone in force, +09:00 in this fixture, so the
  // text keeps the wall clock 14:05:09.120.
  record->dragons[0]->date = DateTime(2024, 5, 1, 14, 5, 9, DateTimeKind::Local).AddMilliseconds(120);
  const std::string text = Network::NetUtil::JsonSerialize(record->ToDictionary());
  EXPECT_NE(text.find(R"("date":"2024-05-01T14:05:09.120+09:00")"), std::string::npos) << text;

  // The zone changes only after the text is written, so the reader's own zone is now UTC and the
  // nine hours can come only from the offset in the text: 14:05:09 less 9 hours is 05:05:09.
  TimeZone::slot().Install(TimeZone::Fixed(TimeSpan::FromHours(0)));
  const auto back = NetBattlePlayerData::CreateFromJson(text);
  EXPECT_EQ(back->dragons[0]->date, DateTime(2024, 5, 1, 5, 5, 9).AddMilliseconds(120));
  // A date of no kind is taken as UTC.
  EXPECT_EQ(Network::NetUtil::DateText(DateTime(2024, 5, 1, 5, 0, 0)), "2024-05-01T05:00:00.000+00:00");
}

TEST_F(NetBattlePlayerDataTest, AContractDateThatIsNoNumberLeavesTheZeroDate) {
  Json dict = Record()->ToDictionary();
  // Digits followed by other characters are refused as a whole, so "12x" does not read as 12. Zero
  // and negative ticks also end as the default date, and none of these makes the record
  // unreadable.
  for (const char* contractDate : {"", "12x", "0", "-5"}) {
    dict["dragons"][0]["dragon"]["contractDate"] = contractDate;
    const auto back = NetBattlePlayerData::CreateFromJson(dict.dump());
    EXPECT_EQ(back->dragons[0]->data->contractDate, DateTime()) << contractDate;
  }
}

TEST_F(NetBattlePlayerDataTest, RecordsThatCannotBeRead) {
  const Json good = Record()->ToDictionary();
  const struct {
    const char* what;
    std::function<void(Json&)> spoil;
  } cases[] = {
      {"no rod", [](Json& d) { d.erase("rod"); }},
      {"a rod that is a number", [](Json& d) { d["rod"] = 1; }},
      {"an ultimate rod without effects", [](Json& d) { d["rod"].erase("effects"); }},
      {"effects that are not numbers", [](Json& d) { d["rod"]["effects"] = {"a"}; }},
      {"no accessories", [](Json& d) { d.erase("accessories"); }},
      {"accessories that are an object", [](Json& d) { d["accessories"] = Json::object(); }},
      {"no dragons", [](Json& d) { d.erase("dragons"); }},
      {"dragons that are a text", [](Json& d) { d["dragons"] = "x"; }},
      {"a null team entry", [](Json& d) { d["dragons"].push_back(nullptr); }},
      {"a team entry that is a number", [](Json& d) { d["dragons"].push_back(4); }},
      {"a team entry without its dragon", [](Json& d) { d["dragons"][0].erase("dragon"); }},
      {"a dragon that is a list", [](Json& d) { d["dragons"][0]["dragon"] = {1}; }},
  };
  for (const auto& c : cases) {
    // Each case spoils its own copy of the good record, so a throw is owed to that one change and
    // not to an earlier case.
    Json spoilt = good;
    c.spoil(spoilt);
    EXPECT_THROW(NetBattlePlayerData::CreateFromJson(spoilt.dump()), Network::DataError) << c.what;
  }
  // Covers text that is not JSON, such as the empty one and the cut-off object, and valid JSON
  // whose top level is no object. Both must surface as the same DataError, so a caller needs to
  // catch only one type.
  for (const char* text : {"", "[]", "[1]", "7", "{\"app_ver\":", "null"}) {
    EXPECT_THROW(NetBattlePlayerData::CreateFromJson(text), Network::DataError) << text;
  }
}

TEST_F(NetBattlePlayerDataTest, MissingScalarsReadAsZeroAndTheRestAsSent) {
  eng::Log::SetConsole(false);
  // The capture has to exist before the record is read, as the message about the missing person is
  // logged during CreateFromJson.
  eng::LogCapture log;
  Json dict = Record()->ToDictionary();
  dict.erase("person");
  dict["rod"] = {{"id", 2}, {"effects", {5, 6}}};  // not an ultimate rod: its own effects count
  dict["accessories"] = {0, 0, 0};
  dict["dragons"][0]["dragon"]["treasureNum"] = 4;
  // Appends a copy of the first entry after its treasureNum was set, so the second dragon carries
  // the 4 as well.
  dict["dragons"].push_back(dict["dragons"][0]);
  dict["rank"] = 3;
  const auto back = NetBattlePlayerData::CreateFromJson(dict.dump());
  EXPECT_EQ(back->person, MasterEnum::Person{});
  EXPECT_TRUE(log.Contains("Failed GetInt: person is not found"));
  // The effects 5 and 6 that were sent are ignored: the rod with id 2 yields effects 2 and 3 by
  // itself.
  EXPECT_EQ(back->rod->GetEffects(), (std::vector<MasterEnum::RodEffect>{static_cast<MasterEnum::RodEffect>(2),
                                                                         static_cast<MasterEnum::RodEffect>(3)}));
  // Zero entries are kept as empty places, so three zeros give a list of three and not an empty
  // one.
  EXPECT_EQ(back->accessories, std::vector<MasterEnum::Accessory>(3));
  EXPECT_EQ(back->dragons.size(), 2u);  // a team of another size is kept as it came
  EXPECT_EQ(back->dragons[1]->data->GetTreasureNum(), 4);
  // The unknown key rank neither stops the reading nor survives it: writing the record again
  // leaves it out.
  EXPECT_FALSE(back->ToDictionary().contains("rank"));
}

}  // namespace
