/*
 * Checks the dragon-related tables: races, accessories, breeder skills, status comments and growth
 * events. Each test loads rows, runs Preprocess and then reads what it derived, such as the
 * sequence index, the accessory position, the links between skill levels and the lists by category
 * or sign. Apart from the accessories, Preprocess runs twice, so results that accumulate would
 * fail the counts. How the None row is treated differs by table: races and growth events leave it
 * out, while comments list it.
 */
#include <array>

#include "MasterDataFixture.h"
#include "masterdata/Accessory.h"
#include "masterdata/BSkill.h"
#include "masterdata/BSkillKind.h"
#include "masterdata/DragonGrowthEvent.h"
#include "masterdata/DragonRace.h"
#include "masterdata/StComment.h"

namespace {
using namespace mdtest;
using MasterData::DragonRace;

// Extends the fixture's basic race row. The rates are given in the order HP, POW, HIT, DEF, AVO,
// SPD, and the loop builds the column names from that order, for example "DEF_" and "DEFRate_".
json Race(int id, int seq, std::array<int, 6> rates) {
  json r = RaceRow(id, seq);
  r["voice1_"] = 37;
  r["voice2_"] = 38;
  r["specials_"] = {111, 112, 113};
  r["abilities_"] = {11, 21, 61, 241};
  const char* names[] = {"HP", "POW", "HIT", "DEF", "AVO", "SPD"};
  for (int i = 0; i < 6; ++i) {
    r[std::string(names[i]) + "_"] = 100;
    r[std::string(names[i]) + "Rate_"] = rates[static_cast<size_t>(i)];
  }
  return r;
}

class DragonTablesTest : public MasterDataTest {};

TEST_F(DragonTablesTest, RacesBySequenceNumberAndFavouredLevels) {
  // HP at the well threshold, POW at the not-well threshold, HIT just above it, DEF at very-well,
  // AVO at ultimate, SPD between.
  LoadTable<DragonRace>(json::array(
      {Race(0, 0, {0, 0, 0, 0, 0, 0}), Race(101, 3, {60, 7, 5, 24, 36, 15}), Race(201, 1, {30, 6, 4, 16, 35, 99})}));
  for (int run = 0; run < 2; ++run) DragonRace::Preprocess();
  // Two of the three rows count, since the None row is left out.
  EXPECT_EQ(DragonRace::num(), 2);
  EXPECT_EQ(DragonRace::maxSeqNum(), 3);  // the largest number, not the count
  EXPECT_EQ(DragonRace::SelectBySeqNumber(3)->id(), static_cast<MasterEnum::DragonRace>(101));
  // Sequence numbers may have gaps: 1 and 3 are used, so 2 gives null, as do numbers below or
  // above the range.
  EXPECT_EQ(DragonRace::SelectBySeqNumber(2), nullptr);
  EXPECT_EQ(DragonRace::SelectBySeqNumber(-1), nullptr);
  EXPECT_EQ(DragonRace::SelectBySeqNumber(99), nullptr);
  const DragonRace* race = DragonRace::Select(static_cast<MasterEnum::DragonRace>(101));
  EXPECT_EQ(race->statusRates()[3], 24);
  // The cutoffs differ by status, so rates can't be compared across them: HP 60 is just Favored
  // while DEF 24 is Gifted, and POW 7 is Weakened while HIT 5 is Normal.
  const FavoredStatusLevel expected[] = {FavoredStatusLevel::Favored, FavoredStatusLevel::Weakened,
                                         FavoredStatusLevel::Normal,  FavoredStatusLevel::Gifted,
                                         FavoredStatusLevel::Blessed, FavoredStatusLevel::Normal};
  // The index is streamed so that a failure names the status concerned.
  for (int e = 0; e < 6; ++e) EXPECT_EQ(race->GetFavoredLevel(static_cast<StatusElement>(e)), expected[e]) << e;
  EXPECT_EQ(race->abilities().size(), 4u);
  EXPECT_EQ(race->voice1(), MasterEnum::SoundEffect::DragonVoice1_1);
}

TEST_F(DragonTablesTest, AccessoriesSitByTheirCategory) {
  json rows = json::array();
  // Uses the same number for id and category, so the expected position can be looked up by either.
  for (int c = 0; c <= 5; ++c) {
    rows.push_back({{"id_", c},
                    {"value_", 0},
                    {"category_", c},
                    {"tex1_", ""},
                    {"prio1_", 0},
                    {"spa1_", ""},
                    {"tex2_", ""},
                    {"prio2_", 0},
                    {"spa2_", ""}});
  }
  LoadTable<MasterData::Accessory>(rows);
  MasterData::Accessory::Preprocess();
  // Indexed by category: 0 and 1 sit on the head, 2 and 4 on the body, 3 and 5 at the side.
  const AccePartsPos expected[] = {AccePartsPos::Head, AccePartsPos::Head, AccePartsPos::Body,
                                   AccePartsPos::Side, AccePartsPos::Body, AccePartsPos::Side};
  for (int c = 0; c <= 5; ++c) {
    EXPECT_EQ(MasterData::Accessory::Select(static_cast<MasterEnum::Accessory>(c))->partsPos(), expected[c]) << c;
  }
}

TEST_F(DragonTablesTest, BreederSkillLevelsChainWithinTheirKind) {
  // Ids combine kind and level, so kind 1 at level 15 is 115 and kind 13 at level 1 is 1301.
  auto row = [](int kind, int level) {
    return json{{"id_", kind * 100 + level}, {"value_", 0},        {"kind_", kind},       {"level_", level},
                {"skillPoint_", level - 1},  {"effValue_", level}, {"title_", L("", "")}, {"text_", L("", "")},
                {"releaseVer_", 1}};
  };
  // The None row is written out because the builder would give level 0 a skill point cost of -1.
  json rows = json::array({{{"id_", 0},
                            {"value_", 0},
                            {"kind_", 0},
                            {"level_", 0},
                            {"skillPoint_", 0},
                            {"effValue_", 0},
                            {"title_", L("", "")},
                            {"text_", L("", "")},
                            {"releaseVer_", 1}}});
  for (int lv = 1; lv <= 15; ++lv) rows.push_back(row(1, lv));
  // Adds a kind with a single level, to compare with the fifteen levels of kind 1.
  rows.push_back(row(13, 1));
  LoadTable<MasterData::BSkill>(rows);
  using MasterData::BSkill;
  using MasterData::BSkillKind;
  for (int run = 0; run < 2; ++run) BSkill::Preprocess();
  EXPECT_EQ(BSkill::Select(MasterEnum::BSkillKind::BSkillKind_HPUp).size(), 15u);
  EXPECT_EQ(BSkillKind::MaxLevel(MasterEnum::BSkillKind::BSkillKind_HPUp), 15);
  EXPECT_TRUE(BSkillKind::HasLevel(MasterEnum::BSkillKind::BSkillKind_HPUp));
  // HasLevel is about having more than one level: the shop skill has a row at level 1 and still
  // answers false.
  EXPECT_FALSE(BSkillKind::HasLevel(MasterEnum::BSkillKind::BSkillKind_Shop));
  // A kind without rows has a maximum level of 0 and an empty list, not a null result.
  EXPECT_EQ(BSkillKind::MaxLevel(MasterEnum::BSkillKind::BSkillKind_Event), 0);
  EXPECT_TRUE(BSkill::Select(MasterEnum::BSkillKind::BSkillKind_Event).empty());
  const BSkill* first = BSkill::Select(MasterEnum::BSkillKind::BSkillKind_HPUp, 1);
  const BSkill* last = BSkill::Select(MasterEnum::BSkillKind::BSkillKind_HPUp, 15);
  // The chain ends in null on both sides: level 1 has nothing before it and level 15 nothing after
  // it.
  EXPECT_EQ(first->prevLvSkill(), nullptr);
  EXPECT_EQ(first->nextLvSkill()->level(), 2);
  EXPECT_EQ(last->nextLvSkill(), nullptr);
  EXPECT_EQ(last->prevLvSkill()->level(), 14);
  EXPECT_EQ(BSkill::Select(MasterEnum::BSkillKind::BSkillKind_HPUp, 16), nullptr);
  // A lone level has no successor, even though rows of another kind exist in the same table.
  EXPECT_EQ(BSkill::Select(MasterEnum::BSkillKind::BSkillKind_Shop, 1)->nextLvSkill(), nullptr);
}

TEST_F(DragonTablesTest, CommentsByCategoryAndGrowthEventsBySign) {
  auto comment = [](int id, int category) {
    return json{{"id_", id}, {"value_", 0}, {"category_", category}, {"condition_", 0}, {"text_", L("", "")}};
  };
  LoadTable<MasterData::StComment>(json::array({comment(0, 0), comment(1, 3), comment(2, 7), comment(3, 3)}));
  for (int run = 0; run < 2; ++run) MasterData::StComment::Preprocess();
  const auto* race = MasterData::StComment::Select(MasterEnum::StCommentCategory::StCommentCategory_Race);
  // This lookup returns a pointer, so it is checked before being dereferenced. Comments 1 and 3
  // share category 3 and keep their table order.
  ASSERT_NE(race, nullptr);
  ASSERT_EQ(race->size(), 2u);
  EXPECT_EQ((*race)[1]->id(), static_cast<MasterEnum::StComment>(3));
  EXPECT_EQ(MasterData::StComment::Select(MasterEnum::StCommentCategory::None)->size(), 1u);
  // StCommentCategory_ALL isn't a wildcard: it gives null even though comments are loaded.
  EXPECT_EQ(MasterData::StComment::Select(MasterEnum::StCommentCategory::StCommentCategory_ALL), nullptr);

  auto growth = [](int id, bool good) {
    return json{{"id_", id}, {"value_", 0}, {"min_", 1}, {"max_", 3}, {"good_", good}, {"category_", 1}, {"ratio_", 5}};
  };
  // The None row is marked good on purpose. Counting it would give three good events instead of
  // the two from ids 1 and 2, while id 16 is the single bad one.
  LoadTable<MasterData::DragonGrowthEvent>(
      json::array({growth(0, true), growth(1, true), growth(16, false), growth(2, true)}));
  for (int run = 0; run < 2; ++run) MasterData::DragonGrowthEvent::Preprocess();
  EXPECT_EQ(MasterData::DragonGrowthEvent::goodRecords().size(), 2u);
  EXPECT_EQ(MasterData::DragonGrowthEvent::badRecords().size(), 1u);
}

}  // namespace
