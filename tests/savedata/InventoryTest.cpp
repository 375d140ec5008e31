/*
 * Runs the inventory of a sample game through its public calls and checks the lists behind them.
 * AddItem is the central path: depending on the item number it changes a count, passes the amount
 * to the game record, or creates maps. Rods live in two places, a list of single rods and separate
 * records for ultimate rods, and totals combine both. Tests that draw maps or ultimate rods seed
 * the shared random generator first, so that their results repeat.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "SampleGameFixture.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "foundation/AppConst.h"
#include "foundation/DataDict.h"
#include "foundation/MasterEnum/MapCategory.h"
#include "foundation/Utility.h"
#include "masterdata/Rod.h"
#include "masterdata/RodEffect.h"
#include "savedata/Inventory.h"
#include "savedata/RandomIDGenerator.h"
#include "savedata/UtilityMap.h"

namespace {

using MasterEnum::Item;
Item I(int id) {
  return static_cast<Item>(id);
}
MasterEnum::Rod R(int id) {
  return static_cast<MasterEnum::Rod>(id);
}

class InventoryTest : public SampleGameFixture {};

TEST_F(InventoryTest, NewGameHoldsRodOneAndItem701) {
  ASSERT_EQ(inventory->RodNum(), 1);
  EXPECT_EQ(inventory->_rodList[0]->ID, R(1));
  EXPECT_EQ(inventory->GetItemNum(I(701)), 1);
  EXPECT_EQ(inventory->GetPutContractItem(1), static_cast<MasterEnum::ContractItem>(1));
}

TEST_F(InventoryTest, CountsStayWithinTheirLimits) {
  struct Case {
    int item;
    int start;
    int add;
    int expected;
  } cases[] = {
      {601, 997, 5, 999},  // an accessory-like plain item caps at 999
      {601, 2, -3, 0},
      {401, 98, 5, 100},  // treasures cap at the treasure limit
      {401, 1, -9, 0},
  };
  for (const Case& c : cases) {
    // The start value is written straight into the entry, past the limits, so each row tests one
    // addition: 997 + 5 = 1002 becomes 999, and 98 + 5 = 103 becomes 100. A clamped addition still
    // returns the entry; null is kept for unknown items.
    inventory->GetItem(I(c.item))->num = static_cast<int16_t>(c.start);
    EXPECT_NE(inventory->AddItem(I(c.item), c.add), nullptr) << c.item;
    EXPECT_EQ(inventory->GetItemNum(I(c.item)), c.expected) << c.item << " " << c.start << " + " << c.add;
  }
  EXPECT_EQ(inventory->AddItem(I(4321), 1), nullptr);  // no such item: nothing made
  EXPECT_EQ(inventory->_itemDict.count(I(4321)), 0u);
}

TEST_F(InventoryTest, GoldAndDailyPointsGoToTheGameRecord) {
  const int64_t money = game->GetMoney();
  inventory->AddItem(AppConst::GoldItemID, 300);
  EXPECT_EQ(game->GetMoney(), money + 300);
  // Five points of room for a gift of 50: the record's own cap applies, so the surplus is lost.
  game->dailyPoint = GameData::DailyPointMax - 5;
  inventory->AddItem(AppConst::DailyPointItemID, 50);
  EXPECT_EQ(game->dailyPoint, GameData::DailyPointMax);
  // Gold and daily points have no count of their own in the inventory. An entry for gold exists
  // all the same, so code that walks the item dictionary will meet it with a count of 0.
  EXPECT_EQ(inventory->GetItemNum(AppConst::GoldItemID), 0);
  EXPECT_EQ(inventory->GetItemNum(AppConst::DailyPointItemID), 0);
  EXPECT_TRUE(inventory->_itemDict.count(AppConst::GoldItemID));
}

TEST_F(InventoryTest, MapItemsAddMapsAndTheOldestGoesAtSixty) {
  eng::Random::InitState(11);
  EXPECT_NE(inventory->AddItem(I(812), 3), nullptr);
  // A map item is used up at once: three of item 812 become three maps, and no item entry is left
  // behind.
  EXPECT_EQ(inventory->_itemDict.count(I(812)), 0u);
  ASSERT_EQ(inventory->_mapList.size(), 3u);
  std::set<std::string> ids;
  for (const auto& map : inventory->_mapList) {
    EXPECT_EQ(map->category, MasterEnum::MapCategory::Special);
    EXPECT_EQ(map->level, MapLevel::Silver);
    EXPECT_EQ(map->masterIDs.size(), 3u);
    EXPECT_EQ(map->usableCount, 1);
    EXPECT_TRUE(map->newMark);
    ASSERT_EQ(map->UID->size(), 6u);
    // Map ids are six characters from the Base62 set, and the set below proves that the three
    // differ.
    for (char ch : *map->UID) EXPECT_NE(std::string(RandomIDGenerator::_base62chars).find(ch), std::string::npos);
    ids.insert(*map->UID);
  }
  EXPECT_EQ(ids.size(), 3u);
  // An amount of 0 creates no map.
  inventory->AddItem(I(801), 0);
  EXPECT_EQ(inventory->_mapList.size(), 3u);

  // Fills the list to exactly its limit of 60, counting the three maps already there, so the next
  // map has to push one out.
  inventory->AddItem(I(821), AppConst::MapMaxNum - 3);
  // Copies of the shared pointers are taken before the add, because the dropped map's id is still
  // needed for the log text after it has left the list.
  const auto oldest = inventory->_mapList.front();
  const auto next = inventory->_mapList[1];
  auto extra = MapData::CreateByShare("ABCdef", MasterEnum::MapCategory::Cave, MapLevel::Gold, {1, 2, 3, 4});
  eng::LogCapture capture;
  inventory->AddMap(extra);
  EXPECT_EQ(inventory->_mapList.size(), 60u);
  EXPECT_EQ(inventory->_mapList.front(), next);
  EXPECT_EQ(inventory->_mapList.back(), extra);
  EXPECT_EQ(capture.Count("drop oldest map: UID:" + *oldest->UID + ", category:Special, level:Silver"), 1);
  // Once a shared map is in the list its id is also in the seen ring, which is kept apart from the
  // list of maps.
  EXPECT_TRUE(inventory->CheckMapBlackList("ABCdef"));
  inventory->RemoveMapData("ABCdef");
  EXPECT_EQ(inventory->FindMapData("ABCdef"), nullptr);
}

TEST_F(InventoryTest, TheSeenRingKeepsTheLastThousand) {
  // 1001 ids go into 1000 slots, so id1000 overwrites id0 in slot 0. The head then points to slot
  // 1, the next to be overwritten, and the count stays at 1000. Lookups respect case.
  for (int i = 0; i <= 1000; ++i) inventory->AddMapBlackList("id" + std::to_string(i));
  EXPECT_FALSE(inventory->CheckMapBlackList("id0"));
  EXPECT_TRUE(inventory->CheckMapBlackList("id1"));
  EXPECT_TRUE(inventory->CheckMapBlackList("id1000"));
  EXPECT_FALSE(inventory->CheckMapBlackList("ID1"));
  EXPECT_EQ(inventory->_sharedMapBlackList->_head, 1);
  EXPECT_EQ(inventory->_sharedMapBlackList->_count, 1000);
  // A ring read from a save with a head outside the array is brought back, never written past it.
  inventory->_sharedMapBlackList->_head = 5000;
  inventory->AddMapBlackList("late");
  EXPECT_TRUE(inventory->CheckMapBlackList("late"));
}

TEST_F(InventoryTest, RodsOnceUltimateRodsOnlyAsRecords) {
  inventory->AddRod(R(2));
  // A second copy of an owned rod adds nothing, so the count is 2: the starting rod and this one.
  inventory->AddRod(R(2));
  EXPECT_EQ(inventory->RodNum(), 2);
  eng::LogCapture capture;
  inventory->AddRod(R(9999));
  EXPECT_EQ(inventory->RodNum(), 2);
  EXPECT_EQ(capture.Count("UltimateRodはAddRod経由ではなく専用のリストに追加します。"), 1);

  eng::Random::InitState(3);
  // Makes rods 9998, 9999 and 9998 again. Unlike ordinary rods, ultimate rods may repeat, and each
  // one keeps its own record.
  for (int i = 0; i < 3; ++i) inventory->AddRod(Inventory::CreateUltimateRod(R(9998 + i % 2)));
  EXPECT_EQ(inventory->GetUltimateRodNum(), 3);
  EXPECT_EQ(inventory->RodNumForMedal(), 3);  // rods 1 and 2, and the ultimate rods once
  // The medal count takes all ultimate rods as one, but the burst time counts each: two ordinary
  // and three ultimate rods give 5 * 2 seconds on top of the base of 10.
  EXPECT_FLOAT_EQ(inventory->CalculateRodBurstTime(), 10.0f + 5 * 2.0f);
  EXPECT_EQ(inventory->GetRodIndexForShop(R(2)), 1);
  EXPECT_EQ(inventory->GetRodForShop(R(3)), nullptr);
}

TEST_F(InventoryTest, UltimateRodEffectsNeverShareACategory) {
  for (int seed = 1; seed <= 200; ++seed) {
    // The two effects are drawn at random, so a single seed could miss a clash by luck; 200 seeds
    // try many pairs.
    eng::Random::InitState(seed);
    const auto rod = Inventory::CreateUltimateRod(R(9999));
    ASSERT_EQ(rod->effects->size(), 2u);
    const auto* a = MasterData::RodEffect::Select((*rod->effects)[0]);
    const auto* b = MasterData::RodEffect::Select((*rod->effects)[1]);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->canBeUltimate() && b->canBeUltimate());
    EXPECT_NE(a->category(), b->category()) << seed;
    EXPECT_TRUE(rod->newMark);
    EXPECT_EQ(rod->mstEffects().size(), 2u);
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // help text opens with the rod's name on its own line.
    EXPECT_EQ(rod->helpText().rfind(rod->mstRod()->name().current + "\n", 0), 0u);
  }
}

TEST_F(InventoryTest, ContractItemsKeepTheirPlacedPosition) {
  inventory->_contractItemByPosition[2] = static_cast<MasterEnum::ContractItem>(1);  // position 2 is taken
  // With its position occupied, the new item is counted but not placed. Placing it explicitly then
  // replaces what was there.
  inventory->AddItem(I(702), 1);
  EXPECT_EQ(inventory->GetItemNum(I(702)), 1);
  EXPECT_FALSE(inventory->IsPutContractItem(I(702)));
  inventory->PutContractItem(I(702));
  EXPECT_TRUE(inventory->IsPutContractItem(I(702)));
  // Item 702 is contract item 7: the two numberings differ, so one can't be worked out from the
  // other's digits. A position that holds nothing gives the zero value.
  EXPECT_EQ(inventory->GetPutContractItem(2), static_cast<MasterEnum::ContractItem>(7));
  EXPECT_EQ(inventory->GetPutContractItem(9), MasterEnum::ContractItem{});
}

TEST_F(InventoryTest, MapNamesAndIds) {
  EXPECT_EQ(RandomIDGenerator::GetBase62(0), "");
  auto map = MapData::CreateByADV(MasterEnum::MapCategory::Cave, MapLevel::Silver, {5, 6});
  EXPECT_EQ(map->earnReason, MapEarnReason::ADV);
  EXPECT_EQ(map->GetMasterID(1), 6);
  // An index past the two ids gives 0 instead of reading outside the list.
  EXPECT_EQ(map->GetMasterID(7), 0);
  const std::string name = map->MakeName();
  EXPECT_TRUE(name.ends_with(" Lv.2")) << name;
  EXPECT_GT(name.size(), 5u);
  const auto copy = map->Duplicate();
  // Changing the copy must not reach the original, so Duplicate has to copy the id list and not
  // share it.
  copy->masterIDs[0] = 9;
  EXPECT_EQ(map->masterIDs[0], 5);
  EXPECT_EQ(Utility::MakeMapCategoryAndLevel(I(823)),
            (std::pair<MasterEnum::MapCategory, MapLevel>{MasterEnum::MapCategory::Ability, MapLevel::Gold}));
}

TEST_F(InventoryTest, RodDictionaryFormKeepsTheDrawnEffects) {
  eng::Random::InitState(5);
  const auto ultimate = Inventory::CreateUltimateRod(R(9999));
  const auto dict = ultimate->ToDictionary();
  EXPECT_EQ(dict["id"], 9999);
  const auto back = Inventory::Rod::FromDictionary(dict);
  EXPECT_EQ(back->effects, ultimate->effects);
  // The new mark is not part of the dictionary form: a freshly made ultimate rod has it, the one
  // read back does not.
  EXPECT_FALSE(back->newMark);
  EXPECT_EQ(back->helpText(), ultimate->helpText());
  EXPECT_FALSE(Inventory::CreateRod(R(2))->ToDictionary().contains("effects"));

  // From outside: an unknown rod is the first rod; unknown, odd or surplus effects are left out; an
  // ultimate rod without a list of effect numbers cannot be read.
  EXPECT_EQ(Inventory::Rod::FromDictionary(nlohmann::ordered_json::parse(R"({"id": 4242})"))->ID, R(1));
  // 77 is unknown, -1 and 1e300 are not usable effect numbers, and 3 and 4 fill the two places, so
  // 6 is surplus. The range has to be checked before conversion, since 1e300 fits no integer type.
  const auto odd = Inventory::Rod::FromDictionary(
      nlohmann::ordered_json::parse(R"({"id": 9999, "effects": [77, -1, 1e300, 3, 4, 6]})"));
  EXPECT_EQ(odd->effects, (std::vector<MasterEnum::RodEffect>{static_cast<MasterEnum::RodEffect>(3),
                                                              static_cast<MasterEnum::RodEffect>(4)}));
  // A missing list, a text among the numbers and a number in place of the list are errors of form,
  // which throw, unlike the odd numbers above, which are skipped.
  for (const char* text :
       {R"({"id": 9999})", R"({"id": 9999, "effects": [3, "x"]})", R"({"id": 9999, "effects": 3})"}) {
    EXPECT_THROW(Inventory::Rod::FromDictionary(nlohmann::ordered_json::parse(text)), Network::DataError) << text;
  }
}

}  // namespace
