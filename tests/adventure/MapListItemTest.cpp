// The map list entries without a screen: costs and the map discount by screen, why a map cannot be
// used (in order), the learnable flags and the help text's origin line.
#include <gtest/gtest.h>

#include "adventure/MapListItem.h"
#include "adventure/MapListItemExternalControl.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"
#include "savedata/MapData.h"
#include "savedata/SampleGameFixture.h"
#include "savedata/TimeTreasureBoxData.h"

namespace {

using namespace World::MapList;
using Category = MasterEnum::MapCategory;

class MapListItemTest : public SampleGameFixture {
 protected:
  void SetUp() override {
    SampleGameFixture::SetUp();
    game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
    game->AddMoney(10000, false);
  }
  // Cave: cave row, status row, two items of 100 each; special and ability maps of level 1 rows.
  static std::shared_ptr<MapData> Map(Category category, std::vector<int16_t> ids) {
    return MapData::CreateByADV(category, MapLevel::Bronze, ids);
  }
  static std::shared_ptr<MapData> Cave() { return Map(Category::Cave, {1001, 1001, 1001, 1002}); }
  static std::shared_ptr<MapData> Special() { return Map(Category::Special, {1001, 1002, 1003}); }
  static std::shared_ptr<IMapListItemExternalControl> Typical(bool ignore) {
    return std::make_shared<MapListItemExternalControl_Typical>(ignore);
  }
};

TEST_F(MapListItemTest, ThePendingDiscountHalvesThePriceWhereTheScreenShowsIt) {
  game->timeTreasureBoxData->mapDiscountable = true;
  auto onUseMap = MapListItem::Create(Cave(), Typical(false));
  auto onGetMap = MapListItem::Create(Cave(), Typical(true));
  ASSERT_TRUE(onUseMap && onGetMap);
  EXPECT_EQ(onUseMap->timeCost(), 30);
  EXPECT_EQ(onUseMap->moneyCost(), 100);
  EXPECT_EQ(onGetMap->moneyCost(), 200);
  EXPECT_NE(onUseMap->helpText().find("100G (half price)"), std::string::npos);
  EXPECT_EQ(onGetMap->helpText().find("half price"), std::string::npos);
  EXPECT_EQ(onUseMap->name(), onUseMap->data().MakeName());
  EXPECT_EQ(onUseMap->iconName(), "icon_map_cave1");
  ASSERT_NE(onUseMap->GetGrowRates(), nullptr);
  EXPECT_EQ(onUseMap->GetLearnItems()->size(), 2u);

  // The planner prices only its first pick with the discount, and rebuilds its help text.
  auto multi = std::make_shared<MapListItemExternalControl_Multi>();
  auto planned = MapListItem::Create(Cave(), multi);
  EXPECT_EQ(planned->moneyCost(), 100);
  multi->IncreaseSelectedMapCount();
  EXPECT_EQ(planned->moneyCost(), 200);
  EXPECT_EQ(planned->helpText().find("half price"), std::string::npos);
  multi->DecreaseSelectedMapCount();
  multi->DecreaseSelectedMapCount();
  EXPECT_EQ(planned->moneyCost(), 100);
  EXPECT_NE(planned->helpText().find("half price"), std::string::npos);
  // The destination list shows the discount the destination was planned with.
  EXPECT_EQ(MapListItem::Create(Cave(), std::make_shared<MapListItemExternalControl_Destination>(false))->moneyCost(),
            200);
}

TEST_F(MapListItemTest, TheReasonsAreCheckedInOrder) {
  auto knownSpecials = [] { return Map(Category::Special, {1001}); };
  // The dragon knows the map's special (Fang Bite Lv1) at its level: no row is learnable.
  game->currentDragon->specials->Change(static_cast<MasterEnum::Special>(111), 0);

  auto allKnown = MapListItem::Create(knownSpecials(), Typical(false));
  EXPECT_EQ(allKnown->GetCannotUseReason(), MapCannotUseReason::CannotLearnSpecial);
  EXPECT_EQ(allKnown->GetLearnables()->at(0), false);
  EXPECT_EQ(allKnown->GetCannotUseReasonText(), "Your dragon already knows every special of this map.");

  auto usedUp = knownSpecials();
  usedUp->usableCount = 0;
  auto noUse = MapListItem::Create(usedUp, Typical(false));
  EXPECT_EQ(noUse->GetCannotUseReason(), MapCannotUseReason::UsableCountNotEnougth);
  EXPECT_EQ(noUse->GetCannotUseReasonText(), std::nullopt);
  EXPECT_FALSE(noUse->canUse());

  game->ConsumeMoney(game->GetMoney());
  EXPECT_EQ(MapListItem::Create(usedUp, Typical(false))->GetCannotUseReason(), MapCannotUseReason::Money);
  EXPECT_EQ(MapListItem::Create(Special(), Typical(false))->GetCannotUseReasonText(), "Not enough money.");
  game->AddMoney(300, false);
  const int logged = log().Count("This special can't learn");
  auto fresh = MapListItem::Create(Special(), Typical(false));
  EXPECT_EQ(fresh->GetCannotUseReason(), MapCannotUseReason::None);
  EXPECT_EQ(*fresh->GetLearnables(), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(log().Count("This special can't learn"), logged + 1);
}

TEST_F(MapListItemTest, TheHelpTextNamesWhereTheMapCameFrom) {
  auto received = MapData::CreateByShare("ABCDEF", Category::Special, MapLevel::Bronze, {1001, 1002, 1003});
  auto shared = Special();
  shared->shared = true;
  struct Case {
    std::shared_ptr<MapData> map;
    const char* origin;
  } cases[] = {{received, "Received from a friend"}, {shared, "Shared"}, {Special(), nullptr}};
  for (const Case& c : cases) {
    auto entry = MapListItem::Create(c.map, Typical(false));
    const std::string& text = entry->helpText();
    EXPECT_EQ(text.rfind(entry->name() + "\nTime: 45 min  Cost: 300G\nUses left: 1\n", 0), 0u) << text;
    if (c.origin)
      EXPECT_NE(text.find(c.origin), std::string::npos);
    else
      EXPECT_EQ(text.back(), '\n');
  }
}

TEST_F(MapListItemTest, AnUnknownCategoryGivesNoEntry) {
  EXPECT_EQ(MapListItem::Create(Map(static_cast<Category>(9), {1}), Typical(false)), nullptr);
  EXPECT_EQ(log().Count("[InitializeItems] Unexpected mapCateogry: 9"), 1);
  // Parts missing from the tables are left out rather than read past the tables.
  auto damaged = MapListItem::Create(Map(Category::Cave, {1001}), Typical(false));
  ASSERT_NE(damaged, nullptr);
  EXPECT_EQ(damaged->GetGrowRates(), nullptr);
  EXPECT_TRUE(damaged->GetLearnItems()->empty());
  EXPECT_EQ(damaged->moneyCost(), 0);
}

}  // namespace
