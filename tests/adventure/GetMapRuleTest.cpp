// Whether a received map may be taken: its contents checked against the tables (a link is outside
// input), then seen before or held, then the 60-map limit; taking it records the id and counts it.
#include <gtest/gtest.h>

#include "adventure/GetMapRule.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "savedata/MapData.h"
#include "savedata/RecordData.h"
#include "savedata/SampleGameFixture.h"

namespace {

using World::GetMapRule;
using Category = MasterEnum::MapCategory;

class GetMapRuleTest : public SampleGameFixture {
 protected:
  // Builds a map as a share delivers it. The later tests look up and block the default uid by its
  // literal value, so both have to change together.
  static std::shared_ptr<MapData> Received(Category category, MapLevel level, std::vector<int16_t> ids,
                                           const std::string& uid = "AbC123") {
    return MapData::CreateByShare(uid, category, level, ids);
  }
};

TEST_F(GetMapRuleTest, OnlyMapsOfTheGamesShapesAndKnownRowsAreTaken) {
  struct Case {
    const char* what;
    Category category;
    MapLevel level;
    std::vector<int16_t> ids;
    bool known;
  };
  // A cave map takes four ids, a special map three and an ability map four. Ids are looked up in
  // the tables of the map's own category: 1004 passes for an ability map but not for a special
  // one. The last cave cases put the unknown id at the end and at the front, since these places
  // refer to different tables.
  const Case cases[] = {
      {"cave", Category::Cave, MapLevel::Bronze, {1001, 1001, 1001, 1002}, true},
      {"special", Category::Special, MapLevel::Silver, {2001, 2002, 2003}, true},
      {"ability", Category::Ability, MapLevel::Bronze, {1001, 1002, 1003, 1004}, true},
      {"unknown category", static_cast<Category>(9), MapLevel::Bronze, {1001, 1002, 1003}, false},
      {"no category", Category::None, MapLevel::Bronze, {}, false},
      {"level 0", Category::Special, MapLevel::None, {1001, 1002, 1003}, false},
      {"level 4", Category::Special, static_cast<MapLevel>(4), {1001, 1002, 1003}, false},
      {"special id absent", Category::Special, MapLevel::Bronze, {1001, 1002, 999}, false},
      {"special of a later release", Category::Special, MapLevel::Bronze, {1001, 1002, 1004}, false},
      {"the empty row", Category::Special, MapLevel::Bronze, {1001, 1002, 0}, false},
      {"too few specials", Category::Special, MapLevel::Bronze, {1001, 1002}, false},
      {"too many abilities", Category::Ability, MapLevel::Bronze, {1001, 1002, 1003, 1004, 1001}, false},
      {"cave item absent", Category::Cave, MapLevel::Bronze, {1001, 1001, 1001, 4242}, false},
      {"cave row absent", Category::Cave, MapLevel::Bronze, {7, 1001, 1001, 1002}, false},
      {"negative id", Category::Ability, MapLevel::Bronze, {1001, 1002, 1003, -1}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetMapRule::IsKnownToTables(*Received(c.category, c.level, c.ids)), c.known) << c.what;
  }
}

TEST_F(GetMapRuleTest, AMapSeenOrHeldIsRefusedBeforeAFullInventory) {
  Inventory& inventory = *game->inventory;
  const auto map = Received(Category::Special, MapLevel::Bronze, {1001, 1002, 1003});
  EXPECT_EQ(GetMapRule::CheckTake(inventory, *map), GetMapRule::Refusal::None);
  // Sixty maps reach the limit. The map under test is neither held nor on the black list, so only
  // the limit can refuse it.
  for (int i = 0; i < 60; ++i) inventory.AddMap(MapData::CreateByADV(Category::Special, MapLevel::Bronze, {1001}));
  EXPECT_EQ(GetMapRule::CheckTake(inventory, *map), GetMapRule::Refusal::TooManyMap);
  // The inventory is still full, so the changed answer shows that a seen id is checked before the
  // limit.
  inventory.AddMapBlackList("AbC123");
  EXPECT_EQ(GetMapRule::CheckTake(inventory, *map), GetMapRule::Refusal::AlreadyReceived);
  // With 59 maps left the limit no longer applies. The uid is read after the removal, from a map
  // still held, and this test never put it on the black list, so holding it is the reason for the
  // refusal.
  inventory._mapList.pop_back();
  EXPECT_EQ(GetMapRule::CheckTake(inventory, *Received(Category::Special, MapLevel::Bronze, {1001, 1002, 1003},
                                                       inventory._mapList.back()->UID.value())),
            GetMapRule::Refusal::AlreadyReceived);
}

TEST_F(GetMapRuleTest, TakingAMapRecordsItsIdAddsItAndCountsIt) {
  const int32_t before = game->recordData->mapGetNum;
  GetMapRule::Take(*game, Received(Category::Special, MapLevel::Bronze, {1001, 1002, 1003}));
  ASSERT_NE(game->inventory->FindMapData("AbC123"), nullptr);
  EXPECT_EQ(game->inventory->FindMapData("AbC123")->earnReason, MapEarnReason::Share);
  EXPECT_TRUE(game->inventory->CheckMapBlackList("AbC123"));
  EXPECT_EQ(game->recordData->mapGetNum, before + 1);
  // Removing the map leaves its id on the black list. CheckTake refuses such an id, so a map that
  // was given up cannot be taken a second time.
  game->inventory->RemoveMapData("AbC123");
  EXPECT_TRUE(game->inventory->CheckMapBlackList("AbC123"));
}

}  // namespace
