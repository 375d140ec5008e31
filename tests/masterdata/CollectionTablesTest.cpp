/*
 * Checks the lookups behind achievements, their display order and the medals for memory battles.
 * The first two load tables and run Preprocess twice to show that the derived lists don't grow.
 * Medal conversion is plain arithmetic on ids, so its test uses neither the fixture nor a table.
 */
#include "MasterDataFixture.h"
#include "masterdata/Achievement.h"
#include "masterdata/AchievementKind.h"
#include "masterdata/Medal.h"

namespace {
using namespace mdtest;
using MasterData::Achievement;
using MasterData::AchievementKind;
using MasterData::Medal;

json AchievementRow(int id, int kind, int level) {
  return {{"id_", id},       {"value_", 0},           {"kind_", kind},
          {"level_", level}, {"name_", L("", "")},    {"explain_", L("", "")},
          {"reward_", 100},  {"param1_", level * 10}, {"param2_", 0}};
}

class CollectionTablesTest : public MasterDataTest {};

TEST_F(CollectionTablesTest, AchievementLevelsAreFoundByPositionWithinTheirKind) {
  // Kind 2 gets its level 5 row before its level 1 row, so a lookup that trusted the level column
  // would give a different answer from one that goes by position.
  LoadTable<Achievement>(json::array(
      {AchievementRow(0, 0, 0), AchievementRow(201, 2, 5), AchievementRow(101, 1, 1), AchievementRow(202, 2, 1)}));
  Achievement::Preprocess();
  Achievement::Preprocess();
  using K = MasterEnum::AchievementKind;
  EXPECT_EQ(Achievement::SelectWithLevel(K::HP, 1)->id(), MasterEnum::Achievement(201));  // whatever its level says
  EXPECT_EQ(Achievement::SelectWithLevel(K::HP, 2)->id(), MasterEnum::Achievement(202));
  // With two rows of this kind, positions 1 and 2 are valid, and 0 or 3 gives null.
  EXPECT_EQ(Achievement::SelectWithLevel(K::HP, 3), nullptr);
  EXPECT_EQ(Achievement::SelectWithLevel(K::HP, 0), nullptr);
  EXPECT_EQ(Achievement::SelectWithLevel(K::POW, 1), nullptr);
  // A kind without rows gives a null pointer, not an empty list, so it has to be checked before
  // use. The None row does form a list of its own.
  EXPECT_EQ(Achievement::SelectByKind(K::POW), nullptr);
  ASSERT_NE(Achievement::SelectByKind(K::None), nullptr);
  EXPECT_EQ(Achievement::SelectByKind(K::None)->size(), 1u);
  EXPECT_EQ(Achievement::SelectByKind(K::HP)->size(), 2u);
}

TEST_F(CollectionTablesTest, KindsAreDisplayedByTheirOrder) {
  LoadTable<AchievementKind>(json::array({{{"id_", 0}, {"value_", 0}, {"order_", 0}},
                                          {{"id_", 1}, {"value_", 0}, {"order_", 3}},
                                          {{"id_", 2}, {"value_", 0}, {"order_", 1}},
                                          {{"id_", 3}, {"value_", 0}, {"order_", 2}}}));
  AchievementKind::Preprocess();
  AchievementKind::Preprocess();
  // Orders 3, 1 and 2 on kinds 1, 2 and 3 give the sequence 2, 3, 1. The None row is left out
  // although its order of 0 would sort first.
  const auto& kinds = AchievementKind::displayOrderedRecords();
  ASSERT_EQ(kinds.size(), 3u);
  EXPECT_EQ(kinds[0]->id(), MasterEnum::AchievementKind(2));
  EXPECT_EQ(kinds[1]->id(), MasterEnum::AchievementKind(3));
  EXPECT_EQ(kinds[2]->id(), MasterEnum::AchievementKind(1));
}

TEST(MedalTest, MemoryBattleMedalsMapToTheirCharacters) {
  EXPECT_TRUE(Medal::IsMemoryBattleID(MasterEnum::Medal::Medal_MemoryBattle0216));
  // The person is the medal id minus 200, so 216 gives 16.
  EXPECT_EQ(Medal::MemoryBattleMedalToPerson(MasterEnum::Medal(216)), MasterEnum::Person(16));
  // The same subtraction gives 0 for medal 200, which is None.
  EXPECT_EQ(Medal::MemoryBattleMedalToPerson(MasterEnum::Medal(200)), MasterEnum::Person::None);
  // Medals 199 and 300 lie just outside the block. The conversion answers None for them instead of
  // an id made by subtraction.
  EXPECT_FALSE(Medal::IsMemoryBattleID(MasterEnum::Medal(199)));
  EXPECT_EQ(Medal::MemoryBattleMedalToPerson(MasterEnum::Medal(199)), MasterEnum::Person::None);
  EXPECT_FALSE(Medal::IsMemoryBattleID(MasterEnum::Medal(300)));
  EXPECT_EQ(Medal::MemoryBattleMedalToPerson(MasterEnum::Medal(300)), MasterEnum::Person::None);
  // The reverse direction adds 200, so person 19 gives medal 219.
  EXPECT_EQ(Medal::PersonToMemoryBattleMedal(MasterEnum::Person(19)), MasterEnum::Medal::Medal_MemoryBattle0219);
}

}  // namespace
