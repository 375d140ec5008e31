// The dragon record's own arithmetic: final statuses, contract turns and the special slots; the treasure
// bonus, the enemy form and the dictionary form on the sample game's tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "DictionaryKeys.h"
#include "SampleGameFixture.h"
#include "SaveTestFixture.h"
#include "engine/codec/MsgPackDocument.h"
#include "foundation/AppConst.h"
#include "foundation/Utility.h"
#include "masterdata/Ability.h"
#include "masterdata/Achievement.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Enemy.h"
#include "masterdata/Item.h"
#include "masterdata/UtilityStatus.h"
#include "savedata/DragonData.h"
#include "savedata/GameDataManager.h"
#include "savedata/Inventory.h"

namespace {

// The cases on this fixture fill a record's fields by hand and look up no rows themselves; the
// fixture further down adds the sample game's tables.
class DragonDataTest : public SaveTestFixture {};

// Turns a plain number into a special id, so a case can use ids that have no named enumerator.
MasterEnum::Special Sp(int v) {
  return static_cast<MasterEnum::Special>(v);
}

}  // namespace

// The final HP is the sum of base and added value with a floor of one: 0 + -5 gives 1, not -5.
// There is no matching ceiling at the largest base, because 9999 + 120 must come out as 10119.
TEST_F(DragonDataTest, FinalStatusIsBasePlusAddedAndAtLeastOne) {
  DragonData d;
  const struct {
    int16_t base;
    int32_t added;
    int32_t final;
  } cases[] = {{0, 0, 1}, {0, -5, 1}, {1, 0, 1}, {2, 0, 2}, {9999, 120, 10119}};
  for (const auto& c : cases) {
    d._baseHP = c.base;
    // Index 0 of the added values belongs to HP. Writing it directly keeps abilities and treasures
    // out of the sum.
    d.addedStatusValues[0] = c.added;
    EXPECT_EQ(d.HP(), c.final) << c.base << " + " << c.added;
  }
}

TEST_F(DragonDataTest, ContractTurnsStayWithinTheirLimits) {
  // The load has to come first: IncreaseTurn also moves the current game's turn counter, and
  // before the load step there is no current game to read it from.
  GameDataManager& store = NewStore();
  ASSERT_EQ(store.LoadGameDataStep(), std::nullopt);
  DragonData d;
  d.__contractPeriod = 30;
  d.__contractTurn = 28;
  const int32_t total = GameData::current()->totalTurn;
  // 28 + 3 would be 31, so the turn stops at the period of 30. The game's own counter rises by one
  // for the call, not by the three contract turns.
  d.IncreaseTurn(3);
  EXPECT_EQ(d.contractTurn(), 30);
  EXPECT_EQ(GameData::current()->totalTurn, total + 1);
  EXPECT_EQ(d.GetRemainTurn(), 0);

  // 65 + 10 would be 75; the period stops at its upper limit of 70.
  d.__contractPeriod = 65;
  d.AddMaxTurn(10);
  EXPECT_EQ(d.contractPeriod(), 70);
}

TEST_F(DragonDataTest, SpecialSlotsChangeByIdAndBySlot) {
  DragonData::Specials s;
  // Two ids for three slots: the slot left over reads as 0, which stands for an empty one.
  s.Set({Sp(10), Sp(20)});
  EXPECT_EQ(s.Item(0), Sp(10));
  EXPECT_EQ(s.Item(2), Sp(0));
  s.Change(Sp(99), Sp(30));  // held nowhere
  EXPECT_EQ(s.__ary, (std::vector<int16_t>{10, 20, 0}));
  // With two ids, Change looks for the slot that holds the first one and puts the second there. 20
  // sits in slot 1, so slot 1 becomes 30 and the others keep their values.
  s.Change(Sp(20), Sp(30));
  EXPECT_EQ(s.Item(1), Sp(30));
  // With an integer as second argument, Change takes it as the slot number, so even an empty slot
  // can be filled.
  s.Change(Sp(40), 2);
  EXPECT_EQ(s.Item(2), Sp(40));
  // Valid slots are 0 to 2; an index past them throws instead of reading as empty.
  EXPECT_THROW(s.Item(3), std::out_of_range);
}

TEST_F(DragonDataTest, LoadRepairsShortDocuments) {
  auto d = std::make_shared<DragonData>();
  // The text form of the ID is derived again on load, padded with zeros to four digits: 7 becomes
  // "0007".
  d->ID = 7;
  // Each list is left shorter than its fixed length: no abilities instead of four, one special
  // instead of three, one rate instead of six. OnLoad has to fill the rest and keep what is there.
  d->abilities.clear();
  d->specials->__ary = {5};
  d->individualRates = {0.5f};
  d->OnLoad(nullptr);
  EXPECT_EQ(d->IDStr, "0007");
  ASSERT_EQ(d->abilities.size(), 4u);
  for (const auto& slot : d->abilities) EXPECT_TRUE(slot && slot->__ID == 0);
  EXPECT_EQ(d->specials->__ary, (std::vector<int16_t>{5, 0, 0}));
  // Missing rates are filled with 1, the neutral factor, and not with 0 as the special slots are.
  EXPECT_EQ(d->individualRates, (std::vector<float>{0.5f, 1, 1, 1, 1, 1}));
  // The learned counts leave out empty slots: one special is held and two slots are padding, while
  // all four abilities are padding.
  EXPECT_EQ(d->GetLearnedSpecialNum(), 1);
  EXPECT_EQ(d->GetLearnedAiblityNum(), 0);
}

TEST_F(DragonDataTest, LoadedRatesAreClampedBeforeTheyBecomeGrowth) {
  const float inf = std::numeric_limits<float>::infinity();
  auto d = std::make_shared<DragonData>();
  d->individualRates = {std::numeric_limits<float>::quiet_NaN(), inf, -inf, -0.5f, 1e30f, 1.25f};
  // The rates go through the encoded bytes and back, so the case covers what a file can carry. The
  // result is checked after both Deserialize and OnLoad, the two steps a loaded record passes
  // through.
  SaveWriter w;
  Serialize(w, *d);
  auto read = std::make_shared<DragonData>();
  Deserialize(eng::codec::MsgPackDocument::Decode(w.bytes()).root(), *read);
  read->OnLoad(nullptr);
  // Not a number or infinite reads as the blank record's 1; finite ones are kept within [0, max].
  EXPECT_EQ(read->individualRates, (std::vector<float>{1.0f, 1.0f, 1.0f, 0.0f, DragonData::MaxIndividualRate, 1.25f}));
}

namespace {

using nlohmann::ordered_json;

// The same rules on the sample game's tables, with treasures of the first two races in the inventory.
class DragonDataOnSampleGameTest : public SampleGameFixture {
 protected:
  // The base SetUp must run first, since the inventory is used right after it.
  // ConvertFromRaceSeqNum takes the race's sequence number, 1 or 2, and not its id of 101 or 102.
  // The two counts differ so that a mix-up of the races would show.
  void SetUp() override {
    SampleGameFixture::SetUp();
    inventory->AddItem(MasterData::Item::ConvertFromRaceSeqNum(1), 5);  // race 101
    inventory->AddItem(MasterData::Item::ConvertFromRaceSeqNum(2), 7);  // race 102
  }
  static MasterEnum::DragonRace Race(int v) { return static_cast<MasterEnum::DragonRace>(v); }
};

}  // namespace

// Race 101 grows HP well (favoured: 5 a treasure) and POW very well (gifted: 2); race 102 HP very
// well (10), POW well (1) and DEF very well (2); the other statuses rise by nothing.
TEST_F(DragonDataOnSampleGameTest, TreasureBonusFollowsTheRacesFavouredStatuses) {
  const auto* ember = MasterData::DragonRace::Select(Race(101));
  const auto* cinder = MasterData::DragonRace::Select(Race(102));
  ASSERT_TRUE(ember && cinder);
  using Bonus = std::array<int32_t, 6>;
  // The bonus is the treasure count times the race's rate for each status, in the order HP, POW,
  // HIT, DEF, AVO, SPD. Three treasures of race 101 give 3 * 5 = 15 HP and 3 * 2 = 6 POW; no
  // treasures give zeros throughout.
  EXPECT_EQ(Utility::MakeTreasureBonusStatusValues(*ember, 0), (Bonus{}));
  EXPECT_EQ(Utility::MakeTreasureBonusStatusValues(*ember, 3), (Bonus{15, 6, 0, 0, 0, 0}));
  EXPECT_EQ(Utility::MakeTreasureBonusStatusValues(*cinder, 3), (Bonus{30, 3, 0, 6, 0, 0}));

  // A saved dragon counts the live inventory and follows it.
  auto dragon = DragonData::Create(Race(101), true);
  // The base is read from the record, so the sums below hold whatever base values Create gave it.
  const auto base = dragon->GetBaseStatusValues();
  EXPECT_EQ(dragon->GetTreasureNum(), 5);
  EXPECT_EQ(dragon->HP(), base[0] + 25 + 30);  // five treasures, ability 11
  EXPECT_EQ(dragon->POW(), base[1] + 10 + 5);  // five treasures, ability 21
  // The sixth treasure raises the HP bonus from 25 to 6 * 5 = 30 without any call on the dragon,
  // so a copy of the count or of the final status kept inside the record would fail here.
  inventory->AddItem(MasterData::Item::ConvertFromRaceSeqNum(1), 1);
  EXPECT_EQ(dragon->HP(), base[0] + 30 + 30);
}

// An enemy takes its treasure count from its own row. For enemy 17 the HP is 660 + 1 * 5 + 90 and
// the POW 220 + 1 * 2 + 15, where the 15 is the sum of abilities 21 and 22.
TEST_F(DragonDataOnSampleGameTest, EnemiesCountTheirOwnTreasuresAndObserveNothing) {
  const struct {
    int enemy;
    int32_t treasures;
    DragonData::Statuses final;
  } cases[] = {
      {17, 1, {660 + 5 + 90, 220 + 2 + 15, 220, 216, 214, 228}},  // one treasure, abilities 13, 21, 22
      {1, 0, {120 + 60, 40, 40, 36, 34, 40}},                     // no treasures, ability 12
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.enemy);
    const auto* row = MasterData::Enemy::Select(static_cast<MasterEnum::Enemy>(c.enemy));
    ASSERT_NE(row, nullptr);
    auto d = DragonData::CreateFromEnemy(*row);
    // An enemy has no ID of its own; it carries the number of its race, hence "0101" for race 101.
    EXPECT_EQ(d->ID, static_cast<int32_t>(row->race()));
    EXPECT_EQ(d->IDStr, "0101");
    EXPECT_EQ(d->name, d->raceData->name().current);  // the current language
    EXPECT_EQ(d->rank, 0);
    EXPECT_EQ(d->aiSetID, row->aiSetID());
    EXPECT_EQ(d->contractPeriod(), 0);
    EXPECT_EQ(d->individualRates, std::vector<float>(6, 1.0f));
    EXPECT_EQ(d->GetTreasureNum(), c.treasures);
    EXPECT_EQ(d->GetStatusValues(), c.final);
    EXPECT_EQ(d->specials->Item(0), row->specials()[0]);
  }
  // The inventory's treasures of race 101 do not reach the enemy.
  auto enemy = DragonData::CreateFromEnemy(*MasterData::Enemy::Select(static_cast<MasterEnum::Enemy>(17)));
  // The inventory now holds 15 treasures of the race, yet the count from the row stays 1.
  inventory->AddItem(MasterData::Item::ConvertFromRaceSeqNum(1), 10);
  EXPECT_EQ(enemy->GetTreasureNum(), 1);
}

TEST_F(DragonDataOnSampleGameTest, DictionaryFormCarriesBaseStatusesAndTheTreasureCount) {
  // The inventory holds seven treasures of this race, which is the count the dictionary has to
  // carry.
  auto d = DragonData::Create(Race(102), true);
  d->name = "Cinder";
  d->rank = 3;
  d->__contractPeriod = 40;
  d->__contractTurn = 12;
  d->prize = 4500;
  d->recontractNum = 2;
  d->aiSetID = 7;
  d->battleResult->totalBattle = 9;
  d->battleResult->totalWin = 4;
  d->contractDate = eng::sys::DateTime(2024, 5, 1, 8, 30, 0, eng::sys::DateTimeKind::Local);
  d->abilities[1]->Change(static_cast<MasterEnum::Ability>(22), false);
  d->specials->Change(static_cast<MasterEnum::Special>(212), 2);
  d->InitializeAddedStatus();

  const ordered_json dict = d->ToDictionary();
  // The keys are compared as lists, so a change in their order fails as well as a missing or an
  // extra key.
  EXPECT_EQ(sample::Keys(dict), sample::kDragonDictionaryKeys);
  EXPECT_EQ(dict["HP"], d->baseHP());  // the base, not the final status
  EXPECT_EQ(dict["treasureNum"], 7);
  EXPECT_EQ(dict["battleResult"], (ordered_json{{"totalBattle", 9}, {"totalWin", 4}}));
  // The date travels as the decimal text of its ticks, not as a JSON number.
  EXPECT_EQ(dict["contractDate"], std::to_string(d->contractDate.Ticks()));
  EXPECT_EQ(d->ToString(), "(" + dict.dump(2) + ")");

  // Another player's dragon: exactly the transmitted treasures count, whatever this inventory holds.
  ordered_json sent = dict;
  // 3 differs from the 7 in this inventory, so the result tells which of the two counts was used.
  sent["treasureNum"] = 3;
  auto back = DragonData::FromDictionary(sent);
  EXPECT_EQ(back->GetTreasureNum(), 3);
  EXPECT_EQ(back->GetBaseStatusValues(), d->GetBaseStatusValues());
  // For race 102 the three treasures give 3 * 10 = 30 HP and 3 * 1 = 3 POW; the abilities add
  // another 30 and 10.
  EXPECT_EQ(back->HP(), d->baseHP() + 30 + 30);   // three treasures, ability 11
  EXPECT_EQ(back->POW(), d->basePOW() + 3 + 10);  // three treasures, ability 22
  EXPECT_EQ(back->name, "Cinder");
  EXPECT_EQ(back->IDStr, "0102");
  EXPECT_EQ(back->contractDate.Ticks(), d->contractDate.Ticks());
  EXPECT_EQ(back->specials->__ary, d->specials->__ary);
  // The rates have no key in the dictionary form, so the rebuilt record falls back to 1 for each.
  EXPECT_EQ(back->individualRates, std::vector<float>(6, 1.0f));
  // An eighth treasure in this inventory must not leak into the other player's dragon: written out
  // again, it still has to say 3.
  inventory->AddItem(MasterData::Item::ConvertFromRaceSeqNum(2), 1);
  sent["contractDate"] = dict["contractDate"];
  EXPECT_EQ(back->ToDictionary(), sent);
}

TEST_F(DragonDataOnSampleGameTest, DictionaryFromOutsideIsKeptWithinTheRules) {
  // Each entry is off in its own way: null, too large, negative, a fraction or of the wrong type.
  // Other keys, such as name, DEF and abi2, are left out altogether.
  const ordered_json sent = {{"id", nullptr},
                             {"rank", 99},
                             {"contractTurn", 120},
                             {"race", 101},
                             {"personality", 2.9},
                             {"battleResult", {1}},
                             {"prize", 1e30},
                             {"HP", 50000},
                             {"POW", -5},
                             {"HIT", "many"},
                             {"abi0", 9999},
                             {"abi1", 21},
                             {"sp0", 32000},
                             {"contractPeriod", 200},
                             {"recontractNum", -1},
                             {"treasureNum", 100000},
                             {"contractDate", "not a number"}};
  auto d = DragonData::FromDictionary(sent);
  EXPECT_EQ(d->ID, 0);
  // Numbers beyond a limit are moved to it instead of being refused: rank 99 to 7, period 200 to
  // 70, turn 120 to 70.
  EXPECT_EQ(d->rank, 7);
  EXPECT_EQ(d->contractPeriod(), 70);
  EXPECT_EQ(d->contractTurn(), 70);
  // A fraction is cut off, not rounded: 2.9 gives 2.
  EXPECT_EQ(static_cast<int32_t>(d->personality), 2);
  EXPECT_EQ(d->battleResult->totalBattle, 0);
  // 1e30 does not fit an int32_t, so the value has to be limited before the conversion, which
  // would otherwise be undefined.
  EXPECT_EQ(d->prize, std::numeric_limits<int32_t>::max());
  // HP is cut to 9999 and the negative POW raised to 0; HIT, which is text, and the three absent
  // statuses read as 0.
  EXPECT_EQ(d->GetBaseStatusValues(), (DragonData::Statuses{9999, 0, 0, 0, 0, 0}));
  EXPECT_EQ(d->abilities[0]->__ID, 0);  // no such row here
  EXPECT_EQ(d->abilities[1]->__ID, 21);
  // The unknown special 32000 leaves its slot empty, just as the unknown ability above does.
  EXPECT_EQ(d->specials->__ary, (std::vector<int16_t>{0, 0, 0}));
  EXPECT_EQ(d->recontractNum, 0);
  EXPECT_EQ(d->GetTreasureNum(), 100);  // the treasure limit
  EXPECT_EQ(d->contractDate.Ticks(), 0);
  // An absent name stays unset, which differs from the empty name further down.
  EXPECT_FALSE(d->name);
  EXPECT_TRUE(log().Contains("Failed GetInt: id is null"));
  EXPECT_TRUE(log().Contains("Failed GetString: name is not found"));
  EXPECT_TRUE(log().Contains("Failed GetInt: HIT is not double: string"));
  EXPECT_TRUE(log().Contains("Failed GetDict: battleResult is not dict: array"));

  // An empty text, a negative number, trailing letters and a number too large for 64 bits all give
  // 0 ticks. The last text does fit in 64 bits and is still refused, so parsing alone does not
  // decide it.
  for (const char* ticks : {"", "-5", "12abc", "99999999999999999999", "3155378976000000000"}) {
    ordered_json dated = sent;
    dated["contractDate"] = ticks;
    EXPECT_EQ(DragonData::FromDictionary(dated)->contractDate.Ticks(), 0) << ticks;
  }
  // An array instead of an object at the top level must not throw either.
  EXPECT_NO_THROW(DragonData::FromDictionary(ordered_json::array({1, 2, 3})));

  // Names from another player keep to the naming rules; a refused one gives way to the race's name.
  const std::string raceName = MasterData::DragonRace::Select(Race(101))->name().current;
  // Control characters are dropped, while tags, braces and 17 letters cause a refusal. The eight
  // Japanese characters take 24 bytes in UTF-8 and pass, so length is not counted in bytes. An
  // empty name is kept as it is.
  const std::pair<const char*, std::string> names[] = {
      {"Ember\n\t", "Ember"},          {"<color=red>Ember", raceName},           {"Em{0}ber", raceName},
      {"ABCDEFGHIJKLMNOPQ", raceName}, {"ドラゴンドラゴン", "ドラゴンドラゴン"}, {"", ""},
  };
  for (const auto& [name, kept] : names) {
    ordered_json named = sent;
    named["name"] = name;
    EXPECT_EQ(DragonData::FromDictionary(named)->name, kept) << name;
  }
}

TEST_F(DragonDataOnSampleGameTest, PresetDragonsTakeNameRankAndDateFromTheirRows) {
  auto pvp = DragonData::CreateFromPvP(static_cast<MasterEnum::PvPDragonData>(11));
  ASSERT_TRUE(pvp);
  EXPECT_EQ(pvp->name, "Ember");
  EXPECT_EQ(pvp->rank, 0);
  EXPECT_EQ(pvp->baseHP(), 360);
  EXPECT_EQ(pvp->contractDate, eng::sys::DateTime(2024, 1, 10, 10, 0, 0));
  EXPECT_EQ(pvp->GetTreasureNum(), 0);  // no treasures in the row: the inventory's do not count either

  auto debug = DragonData::DebugCreate("debug_ember");
  ASSERT_TRUE(debug);
  EXPECT_EQ(debug->name, "Testy");
  EXPECT_EQ(debug->rank, 2);
  EXPECT_EQ(debug->GetTreasureNum(), 5);

  // An id without a row gives an empty result, so callers have to check it before use.
  EXPECT_FALSE(DragonData::CreateFromPvP(static_cast<MasterEnum::PvPDragonData>(7000)));
  EXPECT_FALSE(DragonData::DebugCreate("no such dragon"));
  EXPECT_TRUE(log().Contains("DebugCreate: DebugDragonData not found. id:no such dragon"));
}

TEST_F(DragonDataOnSampleGameTest, RandomDragonsRepeatWithTheirSeedAndStayWithinTheDrawRanges) {
  const auto first = DragonData::CreateRandom(20240510);
  const auto again = DragonData::CreateRandom(20240510);
  ASSERT_TRUE(first && again);
  // Comparing the whole dictionary form covers every value it carries, so one draw that does not
  // come from the seed would show up.
  EXPECT_EQ(first->ToDictionary(), again->ToDictionary());
  EXPECT_EQ(first->name, "Random");
  EXPECT_EQ(first->aiSetID, 801);
  EXPECT_EQ(first->GetTreasureNum(), 0);
  EXPECT_NE(first->raceData, nullptr);

  // The lower bounds may be reached; the maximum values may not, as the checks below use GE and
  // LT.
  const DragonData::Statuses lowest = {400, 500, 400, 200, 200, 400};
  for (int32_t seed = 1; seed <= 20; ++seed) {
    const auto d = DragonData::CreateRandom(seed);
    const auto base = d->GetBaseStatusValues();
    for (int32_t i = 0; i < DragonData::StatusNum; ++i) {
      EXPECT_GE(base[i], lowest[i]) << seed;
      EXPECT_LT(base[i], AppConst::StatusMaxValueArray[i]) << seed;
    }
    std::vector<int32_t> kinds;
    for (const auto& slot : d->abilities) {
      // Empty slots are skipped: several of them may occur in one dragon and would count as
      // repeated kinds.
      if (slot->__ID != 0) kinds.push_back(static_cast<int32_t>(slot->data->kind()));
    }
    // adjacent_find compares neighbours only, so equal kinds have to be sorted next to each other
    // first.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(std::adjacent_find(kinds.begin(), kinds.end()), kinds.end()) << "one ability of each kind";
  }
}

TEST_F(DragonDataOnSampleGameTest, ContractTurnsFeedTheTurnAchievement) {
  const auto& row = *MasterData::Achievement::Select(static_cast<MasterEnum::Achievement>(1201));
  ASSERT_EQ(row.kind(), MasterEnum::AchievementKind::Turn);
  auto d = DragonData::Create(Race(101), true);
  // The period is far above the three turns used here, so the contract limit cannot cut the
  // progress short.
  d->__contractPeriod = 30;
  d->__contractTurn = 0;
  d->IncreaseTurn(2);
  const auto entry = game->achievementData->GetProgress(row.id());
  // The progress adds up the turns passed in, not the calls: 2 after the first call, then 2 + 1 =
  // 3. The min keeps the check right should the row's maximum be smaller.
  EXPECT_EQ(entry->progress, std::min(2, entry->progressMax));
  d->IncreaseTurn(1);
  EXPECT_EQ(entry->progress, std::min(3, entry->progressMax));
}
