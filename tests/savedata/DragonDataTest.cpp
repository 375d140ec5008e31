// The dragon record's own arithmetic: final statuses, contract turns and the special slots.
#include <gtest/gtest.h>

#include <stdexcept>

#include "SaveTestFixture.h"
#include "savedata/DragonData.h"
#include "savedata/GameDataManager.h"

namespace {

class DragonDataTest : public SaveTestFixture {};

MasterEnum::Special Sp(int v) {
  return static_cast<MasterEnum::Special>(v);
}

}  // namespace

TEST_F(DragonDataTest, FinalStatusIsBasePlusAddedAndAtLeastOne) {
  DragonData d;
  const struct {
    int16_t base;
    int32_t added;
    int32_t final;
  } cases[] = {{0, 0, 1}, {0, -5, 1}, {1, 0, 1}, {2, 0, 2}, {9999, 120, 10119}};
  for (const auto& c : cases) {
    d._baseHP = c.base;
    d.addedStatusValues[0] = c.added;
    EXPECT_EQ(d.HP(), c.final) << c.base << " + " << c.added;
  }
}

TEST_F(DragonDataTest, ContractTurnsStayWithinTheirLimits) {
  GameDataManager& store = NewStore();
  ASSERT_EQ(store.LoadGameDataStep(), std::nullopt);
  DragonData d;
  d.__contractPeriod = 30;
  d.__contractTurn = 28;
  const int32_t total = GameData::current()->totalTurn;
  d.IncreaseTurn(3);
  EXPECT_EQ(d.contractTurn(), 30);
  EXPECT_EQ(GameData::current()->totalTurn, total + 1);
  EXPECT_EQ(d.GetRemainTurn(), 0);

  d.__contractPeriod = 65;
  d.AddMaxTurn(10);
  EXPECT_EQ(d.contractPeriod(), 70);
}

TEST_F(DragonDataTest, SpecialSlotsChangeByIdAndBySlot) {
  DragonData::Specials s;
  s.Set({Sp(10), Sp(20)});
  EXPECT_EQ(s.Item(0), Sp(10));
  EXPECT_EQ(s.Item(2), Sp(0));
  s.Change(Sp(99), Sp(30));  // held nowhere
  EXPECT_EQ(s.__ary, (std::vector<int16_t>{10, 20, 0}));
  s.Change(Sp(20), Sp(30));
  EXPECT_EQ(s.Item(1), Sp(30));
  s.Change(Sp(40), 2);
  EXPECT_EQ(s.Item(2), Sp(40));
  EXPECT_THROW(s.Item(3), std::out_of_range);
}

TEST_F(DragonDataTest, LoadRepairsShortDocuments) {
  auto d = std::make_shared<DragonData>();
  d->ID = 7;
  d->abilities.clear();
  d->specials->__ary = {5};
  d->individualRates = {0.5f};
  d->OnLoad(nullptr);
  EXPECT_EQ(d->IDStr, "0007");
  ASSERT_EQ(d->abilities.size(), 4u);
  for (const auto& slot : d->abilities) EXPECT_TRUE(slot && slot->__ID == 0);
  EXPECT_EQ(d->specials->__ary, (std::vector<int16_t>{5, 0, 0}));
  EXPECT_EQ(d->individualRates, (std::vector<float>{0.5f, 1, 1, 1, 1, 1}));
  EXPECT_EQ(d->GetLearnedSpecialNum(), 1);
  EXPECT_EQ(d->GetLearnedAiblityNum(), 0);
}
