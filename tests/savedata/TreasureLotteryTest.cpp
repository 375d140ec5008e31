#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "SampleGameFixture.h"
#include "engine/random/Random.h"
#include "foundation/VarietyParam.h"
#include "masterdata/TreasureLotTable.h"
#include "savedata/TreasurePossessionInventory.h"

namespace {
using MasterData::TreasureLotTable;

class TreasureLotteryTest : public SampleGameFixture {};

TEST_F(TreasureLotteryTest, DrawsFromTheLiveCountsIntoThePlayersInventory) {
  const int32_t limit = VarietyParam::instance().TreasureMaxPossessNum;
  std::map<MasterEnum::Item, int32_t> before;
  for (const auto& c : TreasureLotTable::_candidateList()) before[c.itemID()] = inventory->GetItemNum(c.itemID());
  ASSERT_FALSE(before.empty());

  eng::Random::InitState(5);
  const auto result = TreasureLotTable::Lottery();
  ASSERT_FALSE(result.empty());
  std::map<MasterEnum::Item, int32_t> drawn;
  for (const auto& e : result) drawn[e.itemID()] += e.num;
  for (const auto& [item, held] : before) {
    EXPECT_EQ(inventory->GetItemNum(item), std::min(limit, held + drawn[item])) << static_cast<int32_t>(item);
  }

  // With every race at the limit nothing is drawn and nothing added.
  for (const auto& [item, held] : before) inventory->AddItem(item, limit);
  EXPECT_EQ(TreasurePossessionInventory::instance()->PossessNum(TreasureLotTable::_candidateList()[0].data->value()),
            limit);
  EXPECT_TRUE(TreasureLotTable::Lottery().empty());
  for (const auto& [item, held] : before) EXPECT_EQ(inventory->GetItemNum(item), limit);
}

}  // namespace
