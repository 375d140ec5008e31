/*
 * Tests how a table asset becomes typed rows and what happens when it is missing or malformed.
 * LoadTable and Overlay put JSON documents into the asset store, SetTableFromAsset checks and
 * reads them, and Select finds rows through the index. A refused asset leaves the table empty, so
 * lookups give null just as for a missing one. Log captures are opened right before the call under
 * test, because their counts cover what is logged from then on. The last tests turn to localized
 * texts and the order of the registered tables.
 */
#include "MasterDataFixture.h"
#include "foundation/Lstring.h"
#include "masterdata/BGM.h"
#include "masterdata/BLvTable.h"
#include "masterdata/DebugDragonData.h"
#include "masterdata/DragonRaceCategory.h"
#include "masterdata/MasterDataExtension.h"
#include "masterdata/MasterDataRegistrar.h"
#include "masterdata/SoundEffect.h"
#include "masterdata/SpecialKind.h"

namespace {
using namespace mdtest;
using MasterData::BGM;

json BgmRow(int id, const std::string& path) {
  return {{"id_", id}, {"value_", 0}, {"path_", path}, {"volume_", 0.8}, {"loop_", true}};
}

class MasterTableTest : public MasterDataTest {};

TEST_F(MasterTableTest, SelectFindsRowsByKeyAndGivesNoneSilentlyForAbsentKeys) {
  // The keys 0, 7, 1 are out of order on purpose: key 7 is at position 1, so treating a key as a
  // position would find the wrong row.
  LoadTable<BGM>(json::array({BgmRow(0, ""), BgmRow(7, "garden"), BgmRow(1, "battle")}));
  // Opened after loading, so an empty log proves that the lookups of absent keys are silent.
  eng::LogCapture log;
  ASSERT_NE(BGM::Select(MasterEnum::BGM::Garden), nullptr);
  EXPECT_EQ(BGM::Select(MasterEnum::BGM::Garden)->path(), "garden");
  EXPECT_FLOAT_EQ(BGM::Select(MasterEnum::BGM::Battle)->volume(), 0.8f);
  EXPECT_EQ(BGM::Select(MasterEnum::BGM::ADV), nullptr);
  EXPECT_EQ(BGM::Select(static_cast<MasterEnum::BGM>(-5)), nullptr);
  EXPECT_TRUE(log.entries().empty());
  EXPECT_EQ(BGM::recoards().size(), 3u);
  // Select returns the address of the element inside the row list, so the two ways of access give
  // the same object.
  EXPECT_EQ(&BGM::recoards()[1], BGM::Select(MasterEnum::BGM::Garden));
}

TEST_F(MasterTableTest, TablesWithoutIdAreKeyedByLevelOrText) {
  // The key column is passed by name because these rows have no id_; the index then maps levels 1
  // and 2 to positions 0 and 1.
  LoadTable<MasterData::BLvTable>(
      json::array({{{"level_", 1}, {"nextExp_", 10}, {"totalExp_", 10}, {"skillPoint_", 1}, {"releaseVer_", 1}},
                   {{"level_", 2}, {"nextExp_", 20}, {"totalExp_", 30}, {"skillPoint_", 1}, {"releaseVer_", 1}}}),
      "level_");
  EXPECT_EQ(MasterData::BLvTable::Select(2)->totalExp(), 30);
  EXPECT_EQ(MasterData::BLvTable::Select(3), nullptr);
  EXPECT_EQ(MasterData::BLvTable::maxLevel(), 2);

  // Here the key is text, and the index uses it as it stands.
  json dragon = {{"id_", "strong"},
                 {"name_", "Test"},
                 {"rank_", 3},
                 {"race_", 101},
                 {"personality_", 2},
                 {"HP_", 1},
                 {"POW_", 2},
                 {"HIT_", 3},
                 {"DEF_", 4},
                 {"AVO_", 5},
                 {"SPD_", 6},
                 {"abilities_", {11, 12}},
                 {"specials_", json::array()},
                 {"aiSetID_", 4},
                 {"treasureNum_", 0}};
  LoadTable<MasterData::DebugDragonData>(json::array({dragon}));
  ASSERT_NE(MasterData::DebugDragonData::Select("strong"), nullptr);
  EXPECT_EQ(MasterData::DebugDragonData::Select("strong")->abilities().size(), 2u);
  EXPECT_EQ(MasterData::DebugDragonData::Select("weak"), nullptr);
}

TEST_F(MasterTableTest, PlainTablesHaveRowsOnly) {
  // Without a key column the document has no index, which is accepted for this table, whereas BGM
  // is refused when its index is missing.
  LoadTable<MasterData::SpecialKind>(json::array({{{"id_", 0}, {"value_", 0}}, {{"id_", 1}, {"value_", 0}}}), nullptr);
  EXPECT_EQ(MasterData::SpecialKind::recoards().size(), 2u);
}

// One way to break a good document: what labels the case in failure output, spoil changes the
// document in place, and problem is a piece of text that the warning must contain.
struct BadAsset {
  const char* what;
  std::function<void(json&)> spoil;
  const char* problem;
};

TEST_F(MasterTableTest, AMalformedAssetIsRefusedWithOneWarningAndCountsAsMissing) {
  // The cases start from rows with keys 0, 7, 1 at positions 0, 1, 2. So pointing key 7 at
  // position 2 hits the row of key 1, and the extra key 07 reads as 7 and names that row twice.
  // The number 4294967296 is 2 to the power of 32; it would become 0 if it were simply cut to 32
  // bits.
  const BadAsset cases[] = {
      {"wrong type", [](json& d) { d["$type"] = "MasterData.Table.Item_Table"; }, "$type is not"},
      {"text for int", [](json& d) { d["recoards"][1]["value_"] = "x"; },
       "row 1: column value_ is not a 32-bit integer"},
      {"int too big", [](json& d) { d["recoards"][1]["value_"] = 4294967296LL; }, "column value_ is not a 32-bit"},
      {"missing column", [](json& d) { d["recoards"][2].erase("loop_"); }, "row 2: column loop_ is missing"},
      {"float for bool", [](json& d) { d["recoards"][0]["loop_"] = 1.5; }, "column loop_ is not a boolean"},
      {"row not object", [](json& d) { d["recoards"][1] = 3; }, "row 1 is not an object"},
      {"rows not array", [](json& d) { d["recoards"] = json::object(); }, "recoards is not an array"},
      {"index missing", [](json& d) { d.erase("indexTable"); }, "indexTable is not an object"},
      {"index outside", [](json& d) { d["indexTable"]["7"] = 9; }, "points outside the rows"},
      {"index negative", [](json& d) { d["indexTable"]["7"] = -1; }, "points outside the rows"},
      {"index wrong row", [](json& d) { d["indexTable"]["7"] = 2; }, "points at a row with another key"},
      {"index short", [](json& d) { d["indexTable"].erase("7"); }, "index has no key for row 1"},
      {"index twice", [](json& d) { d["indexTable"]["07"] = 1; }, "index names the key of row 1 twice"},
      {"index key text", [](json& d) { d["indexTable"]["x7"] = 1; }, "is not a row key"},
      {"index pos text", [](json& d) { d["indexTable"]["7"] = "1"; }, "has no row position"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case left behind, so that the asset is read again and judged on its
    // own.
    eng::ResetProcessStatics();
    json doc = TableDoc("BGM", json::array({BgmRow(0, ""), BgmRow(7, "garden"), BgmRow(1, "battle")}));
    c.spoil(doc);
    Overlay("BGM", doc);
    eng::LogCapture log;
    EXPECT_EQ(MasterData::SetTableFromAsset<BGM>("Data/MasterData/BGM"), MasterData::TableLoad::Refused);
    // This has to stop the case on failure, because the messages below read the first log entry.
    ASSERT_EQ(log.Count(eng::LogLevel::Warning), 1);
    EXPECT_EQ(log.entries().size(), 1u);
    EXPECT_TRUE(log.Contains("Data/MasterData/BGM.json")) << log.entries()[0].message;
    EXPECT_TRUE(log.Contains(c.problem)) << log.entries()[0].message;
    // One bad row or index entry refuses the whole table; the good rows are not kept either.
    EXPECT_EQ(BGM::Select(MasterEnum::BGM::Garden), nullptr);
    EXPECT_TRUE(BGM::recoards().empty());
  }
}

TEST_F(MasterTableTest, MalformedJsonIsOneErrorAndTheTableRefused) {
  // The first text breaks off in the middle of an array. The second is complete, but 1e400 does
  // not fit a double, which the JSON library also reports as a parse failure.
  for (const char* bytes : {"{\"recoards\": [", "{\"recoards\": [{\"id_\": 1e400}]}"}) {
    SCOPED_TRACE(bytes);
    eng::AssetStore::instance().Overlay("Data/MasterData/BGM", bytes);
    eng::LogCapture log;
    EXPECT_EQ(MasterData::SetTableFromAsset<BGM>("Data/MasterData/BGM"), MasterData::TableLoad::Refused);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
    // The parse error is the only report: the refusal does not add a warning of its own.
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count("overlay:Data/MasterData/BGM"), 1);
    EXPECT_TRUE(BGM::recoards().empty());
  }
}

TEST_F(MasterTableTest, AMissingAssetGivesOneWarningAndTheOtherTablesLoad) {
  // The registered tables get an empty but well-formed document, all but SoundEffect, so that a
  // single warning can be traced to the one missing asset.
  for (const auto& r : MasterData::MasterDataRegistrar::list()) {
    if (r.masterDataName == "SoundEffect") continue;
    Overlay(r.masterDataName, json{{"$type", "MasterData.Table." + r.masterDataName + "_Table"},
                                   {"recoards", json::array()},
                                   {"indexTable", json::object()}});
  }
  // Must come after the loop, since it replaces the empty BGM document written there.
  Overlay("BGM", TableDoc("BGM", json::array({BgmRow(0, ""), BgmRow(7, "garden")})));
  eng::LogCapture log;
  MasterData::MasterDataExtension::LoadTables();
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
  EXPECT_EQ(log.Count("MasterData loading failed: Data/MasterData/SoundEffect"), 1);
  EXPECT_NE(BGM::Select(MasterEnum::BGM::Garden), nullptr);
  // A table that was not loaded answers like an empty one, with null.
  EXPECT_EQ(MasterData::SoundEffect::Select(MasterEnum::SoundEffect::Decide), nullptr);
}

TEST_F(MasterTableTest, AnAssetIsReadOnceAndItsRowsStayInPlace) {
  LoadTable<BGM>(json::array({BgmRow(0, ""), BgmRow(7, "garden")}));
  const BGM* garden = BGM::Select(MasterEnum::BGM::Garden);
  // The second call reports Loaded without reading again. Pointers to rows taken earlier depend on
  // this, as a reload could move the rows.
  EXPECT_EQ(MasterData::SetTableFromAsset<BGM>("Data/MasterData/BGM"), MasterData::TableLoad::Loaded);
  EXPECT_EQ(BGM::Select(MasterEnum::BGM::Garden), garden);
  EXPECT_EQ(eng::AssetStore::instance().fileLoads("Data/MasterData/BGM"), 1);
}

TEST_F(MasterTableTest, LstringFollowsTheLanguageInTheRowButNotInCopies) {
  MasterData::Lstring text("竜", "Dragon");
  EXPECT_EQ(text.current, "竜");
  EXPECT_EQ(text.Get(Language::EN), "Dragon");
  // MaxNum is not a language, so it gives an empty text. As the next check shows, Get leaves the
  // current text as it was.
  EXPECT_EQ(text.Get(Language::MaxNum), "");
  EXPECT_EQ(text.current, "竜");

  LoadTable<MasterData::DragonRaceCategory>(json::array(
      {{{"id_", 1}, {"value_", 0}, {"name_", L("火", "Fire")}, {"championshipName_", L("火杯", "Fire Cup")}}}));
  MasterData::DragonRaceCategory::SetLanguage(Language::JP);
  const auto* row = MasterData::DragonRaceCategory::Select(static_cast<MasterEnum::DragonRaceCategory>(1));
  // The copy is made by value while JP is active. SetLanguage works on the rows in the table, so
  // the copy keeps its text when the language changes.
  MasterData::Lstring copy = row->name();
  MasterData::DragonRaceCategory::SetLanguage(Language::EN);
  EXPECT_EQ(row->name().ToString(), "Fire");
  EXPECT_EQ(row->championshipName().current, "Fire Cup");
  EXPECT_EQ(copy.current, "火");
  MasterData::DragonRaceCategory::SetLanguage(Language::MaxNum);
  EXPECT_EQ(row->name().current, "");
}

TEST_F(MasterTableTest, TheRegistrarKeepsTheFixedOrder) {
  const auto& list = MasterData::MasterDataRegistrar::list();
  // The loop below would pass without a single comparison on an empty list.
  ASSERT_FALSE(list.empty());
  auto upper = [](std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  };
  for (size_t i = 1; i < list.size(); ++i) {
    // The comparison is strict, so it also rules out two tables whose names differ only in case.
    EXPECT_LT(upper(list[i - 1].masterDataName), upper(list[i].masterDataName));
  }
}

}  // namespace
