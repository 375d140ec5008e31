// The feeding screen: each effect of a food in its order, refusals that keep the food, and the whole
// amount taken only when some effect took place.
#include <gtest/gtest.h>

#include <string>

#include "GardenFixture.h"
#include "foundation/AppConst.h"
#include "garden/view/GrowUPUIRoot.h"
#include "garden/view/UIGarden_Inventory.h"
#include "garden/view/UIGarden_UseItemFood.h"
#include "garden/view/UIModule_LearningAbility.h"
#include "garden/view/UIModule_StatusGrowUP.h"
#include "masterdata/Ability.h"
#include "masterdata/Item.h"
#include "savedata/FoodConsumeData.h"
#include "savedata/Inventory.h"
#include "ui/UIButton.h"

namespace {

using Garden::UIGarden_UseItemFood;

class FeedingTest : public GardenFixture {
 protected:
  int32_t Held(int32_t id) { return game->inventory->GetItemNum(static_cast<MasterEnum::Item>(id)); }
  void Hold(int32_t id, int32_t num) { game->inventory->AddItem(static_cast<MasterEnum::Item>(id), num); }
  // Feeds the food and answers every Next until the screen returns to the item list; the refusal
  // messages shown on the way are counted.
  void Feed(int32_t id, int32_t num) {
    if (CurrentLayer().empty()) EnterGarden();
    *UIGarden_UseItemFood::startParam = {MasterData::Item::Select(static_cast<MasterEnum::Item>(id)), num};
    ChangeLayer(Garden::GardenCtrl::LayerUseItemFood);
    auto* food = dynamic_cast<UIGarden_UseItemFood*>(
        SceneSystem::GetCurrent<Garden::GardenCtrl>()->uiCtrl()->Get("UseItemFood"));
    GrowUPUIRoot* host = GrowUPUIRoot::instance();
    refusals = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
          if (food->nextButton().IsActive()) {
            ++refusals;
            food->nextButton().button()->Press();
          }
          for (UIButton* next : {host->uiStatus().nextButton(), host->uiAbility().nextButton()}) {
            if (next != nullptr && next->gameObject()->activeInHierarchy()) next->Press();
          }
          return CurrentLayer() == "Inventory";
        },
        3000));
    Step(3);
  }
  int refusals = 0;
};

TEST_F(FeedingTest, TurnsRiseToTheCapAndAFullPeriodRefusesUnlessAnotherEffectTookPlace) {
  Hold(11, 2);  // two turns each
  dragon().__contractPeriod = 69;
  Feed(11, 1);
  EXPECT_EQ(dragon().contractPeriod(), 70);
  EXPECT_EQ(Held(11), 1);
  EXPECT_EQ(Garden::UIGarden_Inventory::startParam->value().masterID, 11);

  Feed(11, 1);  // at 70 nothing changes and the food stays
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(Held(11), 1);

  Hold(14, 1);  // a turn and HP and speed: the growth still takes place, so the food is eaten
  const int32_t hp = dragon().baseHP();
  Feed(14, 1);
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(dragon().contractPeriod(), 70);
  EXPECT_EQ(dragon().baseHP(), hp + 10);
  EXPECT_EQ(Held(14), 0);
}

TEST_F(FeedingTest, GrowthIsRefusedOnlyWhenEveryRaisedStatusIsAtItsMaximum) {
  Hold(1, 1);  // HP only
  dragon().baseHP(AppConst::StatusMaxValueArray[0]);
  Feed(1, 1);
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(Held(1), 1);
  EXPECT_EQ(game->foodConsumeData->normal, 0);

  Hold(14, 1);  // HP and speed: speed still grows
  dragon().__contractPeriod = 70;
  const int32_t spd = dragon().baseSPD();
  Feed(14, 1);
  EXPECT_EQ(dragon().baseHP(), AppConst::StatusMaxValueArray[0]);
  EXPECT_EQ(dragon().baseSPD(), spd + 1);
  EXPECT_EQ(Held(14), 0);
}

TEST_F(FeedingTest, AnAmountGrowsByThatManyTimesAndCountsAgainstTheLimit) {
  Hold(1, 12);
  const int32_t hp = dragon().baseHP();
  Feed(1, 12);
  EXPECT_EQ(dragon().baseHP(), hp + 12 * 20);
  EXPECT_EQ(Held(1), 0);
  EXPECT_EQ(game->foodConsumeData->normal, 12);
}

TEST_F(FeedingTest, AnAmountNotHeldAnyMoreFeedsNothing) {
  Hold(1, 2);
  const int32_t hp = dragon().baseHP();
  Feed(1, 3);
  EXPECT_EQ(dragon().baseHP(), hp);
  EXPECT_EQ(Held(1), 2);
}

TEST_F(FeedingTest, AllAbilitiesLevelUpInSlotOrderAndNoneToRaiseKeepsTheFood) {
  Hold(12, 2);  // every ability a level
  dragon().InitializeAbilities({static_cast<MasterEnum::Ability>(11), static_cast<MasterEnum::Ability>(23),
                                static_cast<MasterEnum::Ability>(62)});  // levels 1, 3, 2
  Feed(12, 1);
  EXPECT_EQ(refusals, 0);
  EXPECT_EQ(dragon().abilities[0]->data->level(), 2);
  EXPECT_EQ(dragon().abilities[1]->data->level(), 3);
  EXPECT_EQ(dragon().abilities[2]->data->level(), 3);
  EXPECT_EQ(Held(12), 1);

  dragon().InitializeAbilities({static_cast<MasterEnum::Ability>(13)});
  Feed(12, 1);
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(Held(12), 1);
}

TEST_F(FeedingTest, TheSingleLevelUpPickFollowsTheStoredTurnSeed) {
  Hold(8, 8);  // one ability a level
  auto raised = [&](int32_t seed) {
    dragon().InitializeAbilities({static_cast<MasterEnum::Ability>(11), static_cast<MasterEnum::Ability>(21),
                                  static_cast<MasterEnum::Ability>(61), static_cast<MasterEnum::Ability>(221)});
    game->turnRandomSeed = seed;
    Feed(8, 1);
    for (size_t slot = 0; slot < dragon().abilities.size(); ++slot) {
      if (dragon().abilities[slot]->data->level() == 2) return static_cast<int32_t>(slot);
    }
    return -1;
  };
  // Leaving before the save repeats the pick: the same stored seed raises the same slot.
  for (int32_t seed : {7, 1234, 99999}) {
    const int32_t first = raised(seed);
    ASSERT_GE(first, 0);
    EXPECT_EQ(raised(seed), first);
  }
}

}  // namespace
