#include <gtest/gtest.h>

#include "SampleGameFixture.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Item.h"
#include "savedata/TreasurePossessionFixed.h"
#include "savedata/TreasurePossessionInventory.h"

namespace {

struct Listener : ITreasurePossessNumObserver {
  int told = 0;
  std::function<void()> onTold;
  void OnTreasurePossesNumChanged() override {
    ++told;
    if (onTold) onTold();
  }
};

class TreasurePossessionTest : public SampleGameFixture {
 protected:
  MasterEnum::Item TreasureOf(int32_t seq) { return MasterData::Item::ConvertFromRaceSeqNum(seq); }
};

// Race 4 has no dragon in a new game (its fee keeps it out of the PvP team), so nothing read it yet.
TEST_F(TreasurePossessionTest, FirstReadFillsTheCacheAndTellsOnce) {
  inventory->GetItem(TreasureOf(4))->num = 3;
  auto live = TreasurePossessionInventory::instance();
  auto listener = std::make_shared<Listener>();
  live->ObserveChangeNum(listener);
  EXPECT_EQ(live->PossessNum(4), 3);
  EXPECT_EQ(listener->told, 1);
  EXPECT_EQ(live->PossessNum(4), 3);
  EXPECT_EQ(listener->told, 1);
  live->UpdateNum(TreasureOf(4));  // unchanged: nobody told
  EXPECT_EQ(listener->told, 1);
  EXPECT_EQ(live->PossessNum(MasterData::DragonRace::maxSeqNum() + 5), 0);
}

// Every observer is told of any race's change; gone ones are dropped, and a nested read is safe.
TEST_F(TreasurePossessionTest, AddingATreasureTellsEveryLiveObserver) {
  auto live = TreasurePossessionInventory::instance();
  auto a = std::make_shared<Listener>();
  auto b = std::make_shared<Listener>();
  auto gone = std::make_shared<Listener>();
  live->ObserveChangeNum(a);
  live->ObserveChangeNum(gone);
  live->ObserveChangeNum(b);
  gone.reset();
  int seen = -1;
  b->onTold = [&] { seen = live->PossessNum(2); };  // reads another race, which notifies again
  inventory->GetItem(TreasureOf(2))->num = 4;
  inventory->AddItem(TreasureOf(1), 1);
  EXPECT_EQ(live->PossessNum(1), 1);
  EXPECT_EQ(seen, 4);
  EXPECT_GE(a->told, 1);
  EXPECT_GE(b->told, 1);
}

TEST_F(TreasurePossessionTest, SavedDragonsFollowTheLiveCount) {
  auto dragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
  EXPECT_EQ(dragon->GetTreasureNum(), 0);
  inventory->AddItem(TreasureOf(dragon->raceData->seqNumber()), 2);
  EXPECT_EQ(dragon->GetTreasureNum(), 2);
}

TEST_F(TreasurePossessionTest, AFixedSourceHoldsItsCountsAndTellsNobody) {
  TreasurePossessionFixed fixed;
  const auto* race = MasterData::DragonRace::Select(static_cast<MasterEnum::DragonRace>(102));
  ASSERT_NE(race, nullptr);
  fixed.UpdateByInventory(race->id(), 5);
  EXPECT_EQ(fixed.PossessNum(race->seqNumber()), 5);
  EXPECT_EQ(fixed.PossessNum(1), 0);
  fixed.UpdateByInventory(race->id(), 100000);  // from another player's team: kept within the limit
  EXPECT_EQ(fixed.PossessNum(race->seqNumber()), 100);
  fixed.UpdateByInventory(race->id(), -3);
  EXPECT_EQ(fixed.PossessNum(race->seqNumber()), 0);
  fixed.UpdateByInventory(static_cast<MasterEnum::DragonRace>(7777), 5);  // unknown race: nothing
  EXPECT_EQ(fixed.PossessNum(-1), 0);
}

}  // namespace
