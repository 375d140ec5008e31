/*
 * Exercises item ids, shop lists, item texts, contract items, treasure effects and the treasure
 * lottery on small tables in memory. The fixture loads the category blocks first, because item ids
 * are computed from the start of their block. Tests then load their own rows, run the matching
 * Preprocess and read the result through Select or the list accessors. The lottery also needs a
 * Keeper in its slot, through which it reads what is held and adds what was drawn. Texts and
 * lottery limits come from a VarietyParam overlay that is put in place before the preprocessing.
 */
#include <map>
#include <set>

#include "MasterDataFixture.h"
#include "engine/random/Random.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Ability.h"
#include "masterdata/Accessory.h"
#include "masterdata/ContractItem.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Item.h"
#include "masterdata/ItemCategory.h"
#include "masterdata/MasterDataExtension.h"
#include "masterdata/TreasureEffect.h"
#include "masterdata/TreasureLotTable.h"

namespace {
using namespace mdtest;
using MasterData::Item;
using MasterEnum::ItemCategory;

// A row with the default columns stays out of both shop lists: food 2 further down shares
// BSkillLevel_ 0 and dpShopPrice_ -1 with it and appears in neither.
json ItemRow(int id, int category, json name = L("名前", "Name"), json help = L("説明", "Help")) {
  return {{"id_", id},         {"value_", 0},       {"orgName_", name},   {"category_", category}, {"subCategory_", 0},
          {"rare_", 1},        {"foodLimitLv_", 0}, {"price_", 0},        {"HPAdd_", 0},           {"POWAdd_", 0},
          {"HITAdd_", 0},      {"DEFAdd_", 0},      {"AVOAdd_", 0},       {"SPDAdd_", 0},          {"turnAdd_", 0},
          {"ability_", 0},     {"special_", 0},     {"money_", 0},        {"orgHelp_", help},      {"iconName_", ""},
          {"BSkillLevel_", 0}, {"shopOrder_", 0},   {"dpShopPrice_", -1}, {"dpShopReleaseVer_", 1}};
}

json Categories() {
  json rows = json::array();
  // The position in this array is the category id, and the starts are not in ascending order.
  // Category 7 begins at 601, so accessory 1 becomes item 601 + 1 - 1 = 601, and category 9 begins
  // at 401 for the treasures.
  const int starts[] = {0, 1, 1000, 2000, 900, 801, 701, 601, 501, 401, 950};
  for (int i = 0; i < 11; ++i) rows.push_back({{"id_", i}, {"value_", 0}, {"idStart_", starts[i]}});
  return rows;
}

class ItemTablesTest : public MasterDataTest {
 protected:
  // The base SetUp silences the console; the categories follow here so that the tests of this
  // fixture can convert ids without loading them.
  void SetUp() override {
    MasterDataTest::SetUp();
    LoadTable<MasterData::ItemCategory>(Categories());
  }
};

TEST_F(ItemTablesTest, IdArithmeticFollowsTheCategoryBlocks) {
  // The sequence numbers are 1 and 3. The gap at 2 lets the test tell plain arithmetic from a
  // lookup that needs a race row.
  LoadTable<MasterData::DragonRace>(json::array({RaceRow(0, 0), RaceRow(101, 1), RaceRow(201, 3)}));
  MasterData::DragonRace::Preprocess();
  // The accessory block runs from 601 to 699. Item 700 is outside although the next block only
  // starts at 701.
  EXPECT_FALSE(Item::IsAccessoryID(static_cast<MasterEnum::Item>(600)));
  EXPECT_TRUE(Item::IsAccessoryID(static_cast<MasterEnum::Item>(601)));
  EXPECT_TRUE(Item::IsAccessoryID(static_cast<MasterEnum::Item>(699)));
  EXPECT_FALSE(Item::IsAccessoryID(static_cast<MasterEnum::Item>(700)));
  EXPECT_EQ(Item::ConvertToAcceID(static_cast<MasterEnum::Item>(601)), static_cast<MasterEnum::Accessory>(1));
  EXPECT_EQ(Item::ConvertID(static_cast<MasterEnum::Accessory>(1)), static_cast<MasterEnum::Item>(601));
  // The race id is first turned into its sequence number, 201 to 3, and then into an item: 401 + 3
  // - 1 = 403.
  EXPECT_EQ(Item::ConvertID(static_cast<MasterEnum::DragonRace>(201)), static_cast<MasterEnum::Item>(403));
  // No race has sequence number 2, but this direction is arithmetic only and still gives 402.
  EXPECT_EQ(Item::ConvertFromRaceSeqNum(2), static_cast<MasterEnum::Item>(402));
  EXPECT_EQ(Item::ConvertToRaceSeqNum(static_cast<MasterEnum::Item>(403)), 3);
  EXPECT_EQ(Item::ConvertToRaceID(static_cast<MasterEnum::Item>(401)), static_cast<MasterEnum::DragonRace>(101));
  // The way back to a race needs a row, so the unused number 2 ends in None.
  EXPECT_EQ(Item::ConvertToRaceID(static_cast<MasterEnum::Item>(402)), MasterEnum::DragonRace::None);
}

TEST_F(ItemTablesTest, PreprocessBuildsTheShopListsAndAccessoryRows) {
  json rows = json::array({ItemRow(0, 0), ItemRow(501, 8), ItemRow(502, 8)});
  // Builds a food row with just the columns that decide membership and order in the two shop
  // lists.
  auto food = [](int id, int bsl, int order, int dp, int ver) {
    json r = ItemRow(id, 1);
    r["BSkillLevel_"] = bsl;
    r["shopOrder_"] = order;
    r["dpShopPrice_"] = dp;
    r["dpShopReleaseVer_"] = ver;
    return r;
  };
  rows.push_back(food(1, 1, 30, 0, 1));   // free in the daily-point shop
  rows.push_back(food(2, 0, 10, -1, 1));  // in neither
  rows.push_back(food(3, 2, 20, 5, 7));   // released later: not in the daily-point shop
  // Release 6 is still accepted, while 7 in the row above is not. This row comes last among the
  // foods but has the lowest shop order, so it must move to the front.
  rows.push_back(food(4, 1, 5, 5, 6));
  rows.push_back(ItemRow(601, 7));
  // Item 602 would belong to accessory 2, which the table below does not contain.
  rows.push_back(ItemRow(602, 7));
  LoadTable<Item>(rows);
  LoadTable<MasterData::Accessory>(json::array({{{"id_", 1},
                                                 {"value_", 0},
                                                 {"category_", 4},
                                                 {"tex1_", "a"},
                                                 {"prio1_", 0},
                                                 {"spa1_", ""},
                                                 {"tex2_", ""},
                                                 {"prio2_", 0},
                                                 {"spa2_", ""}}}));
  // The second round shows that the lists are rebuilt and do not grow with repeated preprocessing.
  for (int run = 0; run < 2; ++run) {
    Item::Preprocess();
    std::vector<int> shop, dp;
    for (const Item* i : Item::shopOrderRecords()) shop.push_back(static_cast<int>(i->id()));
    for (const Item* i : Item::dpShopOrderRecords()) dp.push_back(static_cast<int>(i->id()));
    // The order follows shopOrder_ 5, 20, 30 and not the id. The release of food 3 does not matter
    // for this list.
    EXPECT_EQ(shop, (std::vector<int>{4, 3, 1}));
    EXPECT_EQ(dp, (std::vector<int>{4, 1}));
  }
  // Both items are in category 8; the first id of the block is the gold item and the second the
  // daily-point item.
  EXPECT_TRUE(Item::Select(static_cast<MasterEnum::Item>(501))->isGold());
  EXPECT_FALSE(Item::Select(static_cast<MasterEnum::Item>(501))->isDP());
  EXPECT_TRUE(Item::Select(static_cast<MasterEnum::Item>(502))->isDP());
  EXPECT_EQ(Item::Select(static_cast<MasterEnum::Item>(601))->mstAcce(),
            MasterData::Accessory::Select(static_cast<MasterEnum::Accessory>(1)));
  EXPECT_EQ(Item::Select(static_cast<MasterEnum::Item>(602))->mstAcce(), nullptr);
  // Food 1 has the same number as accessory 1, so the link must depend on the accessory block and
  // not on the bare id.
  EXPECT_EQ(Item::Select(static_cast<MasterEnum::Item>(1))->mstAcce(), nullptr);
}

TEST_F(ItemTablesTest, NamesAndHelpTextsOfBooksAndTreasures) {
  // This value fills the placeholder in the help text of treasure 401, so it has to be in place
  // before the texts are built.
  eng::AssetStore::instance().Overlay("Data/VarietyParam", R"({"$type": "VarietyParam", "TreasureMaxPossessNum": 50})");
  // The book's id carries its ability: 2021 - 2000 = 21, the ability loaded below, whose name goes
  // into the book's name.
  LoadTable<Item>(json::array({ItemRow(0, 0), ItemRow(1, 1, L("リンゴ", "Apple"), L("おいしい", "Tasty")),
                               ItemRow(2021, 3, L("書「{0}」", "Book: {0}"), L("覚える", "Teaches")),
                               ItemRow(401, 9, L("宝", "Treasure"), L("（{0}個まで）", " (up to {0})"))}));
  json ability = {{"id_", 21},
                  {"value_", 0},
                  {"kind_", 20},
                  {"iKind_", 20},
                  {"level_", 1},
                  {"rare_", 1},
                  {"triggerType_", 1},
                  {"effValue_", 0},
                  {"addHP_", 0},
                  {"addPOW_", 0},
                  {"addHIT_", 0},
                  {"addDEF_", 0},
                  {"addAVO_", 0},
                  {"addSPD_", 0},
                  {"name_", L("剛力", "Might")},
                  {"orgText_", L("", "")},
                  {"releaseVer_", 1}};
  LoadTable<MasterData::Ability>(json::array({ability}));
  // The language is switched before the placeholders are filled, because the expected name joins a
  // template and an ability name of the same language.
  MasterData::MasterDataExtension::ChangeMasterDataLanguages(Language::EN);
  MasterData::MasterDataExtension::Preprocess_AbilityAndSpecial();
  // Food help is the name, a line break and the help text.
  EXPECT_EQ(Item::Select(static_cast<MasterEnum::Item>(1))->help(), "Apple\nTasty");
  EXPECT_EQ(Item::Select(static_cast<MasterEnum::Item>(2021))->name(), "Book: Might");
  // For a treasure the name and the help text are joined without a line break, and the placeholder
  // takes the possession limit.
  EXPECT_EQ(Item::Select(static_cast<MasterEnum::Item>(401))->help(), "Treasure (up to 50)");
  // Going back to JP shows that the name is filled again from the template; had the English result
  // replaced it, this could not give the Japanese name.
  MasterData::MasterDataExtension::ChangeMasterDataLanguages(Language::JP);
  MasterData::MasterDataExtension::Preprocess_AbilityAndSpecial();
  EXPECT_EQ(Item::Select(static_cast<MasterEnum::Item>(2021))->name(), "書「剛力」");
}

TEST_F(ItemTablesTest, ContractItemsByItemIdKeepTheFirstOfTwins) {
  // The position repeats the id, so that position() tells which of two rows with the same item was
  // kept.
  auto row = [](int id, int item) {
    return json{{"id_", id},       {"value_", 0},     {"SPA_", "s"},
                {"position_", id}, {"itemID_", item}, {"getText_", L("", "")}};
  };
  LoadTable<MasterData::ContractItem>(json::array({row(0, 0), row(1, 701), row(2, 702), row(3, 701)}));
  // The capture starts after loading, so it holds only what Preprocess and the lookups report.
  eng::LogCapture log;
  MasterData::ContractItem::Preprocess();
  // The message names row 3, the later twin, which is the one left out of the lookup by item.
  EXPECT_EQ(log.Count("[ContractItem.Preprocess] ItemIDが複数のレコードで重複しています。 id:Harp3, itemID:Item_0701"),
            1);
  EXPECT_EQ(MasterData::ContractItem::Select(static_cast<MasterEnum::Item>(701))->position(), 1);
  EXPECT_EQ(MasterData::ContractItem::Select(static_cast<MasterEnum::Item>(702))->position(), 2);
  EXPECT_EQ(MasterData::ContractItem::Select(static_cast<MasterEnum::Item>(703)), nullptr);
  // The overload for the row's own id is independent of the item lookup.
  EXPECT_EQ(MasterData::ContractItem::Select(MasterEnum::ContractItem::Harp2)->position(), 2);
}

TEST_F(ItemTablesTest, TreasureEffectByCount) {
  // The fixed columns hold 2 to 6, different from each other, so a swapped status slot would be
  // noticed.
  auto row = [](int id, int num, int hp) {
    return json{{"id_", id}, {"value_", 0}, {"num_", num}, {"hp_", hp}, {"pow_", 2},
                {"hit_", 3}, {"def_", 4},   {"avo_", 5},   {"spd_", 6}, {"minion_", -1}};
  };
  LoadTable<MasterData::TreasureEffect>(json::array({row(0, 0, 0), row(1, 5, 1), row(2, 20, 7)}));
  MasterData::TreasureEffect::Preprocess();
  using MasterData::TreasureEffect;
  EXPECT_EQ(TreasureEffect::Select(0)->num(), 0);
  // The row with the highest num not above the count serves: 4 still falls to num 0, 5 reaches num
  // 5 exactly, and 99 stays at the last row.
  EXPECT_EQ(TreasureEffect::Select(4)->num(), 0);
  EXPECT_EQ(TreasureEffect::Select(5)->num(), 5);
  EXPECT_EQ(TreasureEffect::Select(99)->num(), 20);
  EXPECT_EQ(TreasureEffect::Select(5)->nextLevelRecord(), TreasureEffect::Select(20));
  EXPECT_EQ(TreasureEffect::Select(20)->nextLevelRecord(), nullptr);
  // Slot 0 is hp and slot 5 is spd; the column value itself is the status effect.
  EXPECT_EQ(TreasureEffect::Select(20)->statusEffects()[0], static_cast<MasterEnum::StatusEffect>(7));
  EXPECT_EQ(TreasureEffect::Select(20)->statusEffects()[5], static_cast<MasterEnum::StatusEffect>(6));

  // Drops the first table so that the second one starts from nothing. Select is then used without
  // a Preprocess call.
  eng::ResetProcessStatics();
  LoadTable<MasterData::TreasureEffect>(json::array({row(0, 1, 0), row(1, 5, 1)}));
  EXPECT_EQ(TreasureEffect::Select(0)->num(), 1);  // row 0 even when its num is above the count
}

// Keeps the held treasures in a map from race sequence number to count. Lottery reads it through
// PossessNum and writes through AddItem, so a draw can change what later draws of the same lottery
// may still give.
class Possession : public MasterData::TreasureLotTable::Keeper {
 public:
  std::map<int32_t, int32_t> held;
  // The lottery tests lower this to 5 to match the TreasureMaxPossessNum that they overlay.
  int32_t limit = 100;
  int32_t PossessNum(int32_t seq) const override {
    // A lookup with find leaves the map unchanged, as this const method requires, and an absent
    // race counts as 0 held.
    auto it = held.find(seq);
    return it == held.end() ? 0 : it->second;
  }
  void AddItem(MasterEnum::Item item, int32_t num) override {
    // Item 403 maps to key 3. The index operator creates a missing entry with 0, so the first item
    // of a race needs no special case.
    int32_t& n = held[static_cast<int32_t>(item) - 400];
    // Holding 4 and adding 3 gives 5 at a limit of 5; the surplus is lost.
    n = std::min(limit, n + num);
  }
};

TEST_F(ItemTablesTest, TreasureLotteryDrawsEachCandidateOnceWithinTheLimit) {
  eng::AssetStore::instance().Overlay("Data/VarietyParam", R"({"$type": "VarietyParam", "TreasureMaxPossessNum": 5})");
  auto row = [](int id, json rates) { return json{{"id_", id}, {"value_", id}, {"rates_", rates}}; };
  // Row 0 is ignored although it has weights. Row 1 gives two candidates because zero weights are
  // skipped, and row 2 gives twelve: 14 candidates, with weights 14 for row 1 and 78 for row 2.
  LoadTable<MasterData::TreasureLotTable>(
      json::array({row(0, {5, 5}), row(1, {0, 10, 0, 4}), row(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})}));
  using MasterData::TreasureLotTable;
  for (int run = 0; run < 2; ++run) {
    TreasureLotTable::Preprocess();
    EXPECT_EQ(TreasureLotTable::_candidateList().size(), 14u);
    EXPECT_EQ(TreasureLotTable::_totalRate(), 14 + 78);
  }
  // A candidate's num is the index of its weight: the second nonzero weight of row 1 is the 4 at
  // index 3.
  EXPECT_EQ(TreasureLotTable::_candidateList()[1].num, 3);

  Possession full;
  full.limit = 5;
  full.held = {{1, 5}, {2, 5}};
  // The slot receives the address of a local object, which must stay alive while Lottery may use
  // it.
  TreasureLotTable::Keeper::slot().Install(&full);
  // Both races are already at the limit of 5, so no candidate remains and the result is empty.
  EXPECT_TRUE(TreasureLotTable::Lottery().empty());

  // A fixed seed makes the draws repeatable; it is set right before the lottery that depends on
  // it.
  eng::Random::InitState(42);
  Possession p;
  p.limit = 5;
  p.held = {{1, 4}};
  TreasureLotTable::Keeper::slot().Install(&p);
  auto result = TreasureLotTable::Lottery();
  ASSERT_FALSE(result.empty());
  EXPECT_LE(result.size(), 10u);
  int32_t total = 0;
  std::set<std::pair<const TreasureLotTable*, int32_t>> seen;  // the weights of a race are distinct here
  for (const auto& e : result) {
    EXPECT_TRUE(seen.insert({e.data, e.rate}).second);
    // Only the counts of race 2 are added up, for the comparison with its holding after the loop.
    total += e.data->value() == 2 ? e.num : 0;
    // Row 2 has weights up to index 11, so larger counts must have been cut to the limit.
    EXPECT_LE(e.num, 5);
    EXPECT_EQ(e.itemID(), static_cast<MasterEnum::Item>(400 + e.data->value()));
  }
  // Race 2 starts with nothing, so its final holding is exactly the sum of its drawn counts,
  // capped at 5.
  EXPECT_EQ(p.held[2], std::min(5, total));
  EXPECT_LE(p.held[1], 5);
}

TEST_F(ItemTablesTest, ADrawnCountIsCutToWhatTheRaceCanStillHold) {
  eng::AssetStore::instance().Overlay("Data/VarietyParam", R"({"$type": "VarietyParam", "TreasureMaxPossessNum": 5})");
  // The weights 9 and 1 stand for counts 3 and 4. With 4 of 5 held, either one is cut to 1, so the
  // outcome does not depend on which is drawn.
  LoadTable<MasterData::TreasureLotTable>(json::array({{{"id_", 0}, {"value_", 0}, {"rates_", json::array()}},
                                                       {{"id_", 1}, {"value_", 1}, {"rates_", {0, 0, 0, 9, 1}}}}));
  MasterData::TreasureLotTable::Preprocess();
  Possession p;
  p.limit = 5;
  p.held = {{1, 4}};
  eng::Random::InitState(7);
  MasterData::TreasureLotTable::Keeper::slot().Install(&p);
  auto result = MasterData::TreasureLotTable::Lottery();
  ASSERT_EQ(result.size(), 1u);  // then at the limit: the other candidate is removed
  EXPECT_EQ(result[0].num, 1);
  EXPECT_EQ(p.held[1], 5);
}

}  // namespace
