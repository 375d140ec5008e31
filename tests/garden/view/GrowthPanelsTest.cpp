// The four shared growth panels on the common UI: status growth, ability and special learning, and
// the breeder's experience.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "GardenFixture.h"
#include "app/EffectManager.h"
#include "app/MedalGetDialog.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/MasterEnum/Tutorial.h"
#include "garden/view/GrowUPUIRoot.h"
#include "garden/view/UIModule_BreederGrowUP.h"
#include "garden/view/UIModule_LearningAbility.h"
#include "garden/view/UIModule_LearningSpecial.h"
#include "garden/view/UIModule_StatusGrowUP.h"
#include "masterdata/Ability.h"
#include "masterdata/Special.h"
#include "savedata/BreederData.h"
#include "savedata/MedalData.h"
#include "savedata/SystemFlagData.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"
#include "ui/UIButton.h"

namespace {

// Runs one panel routine to its end and records that it got there. While a panel waits for a
// button its routine stays suspended and done stays false, so a test can tell a waiting panel from
// a finished one.
class Host : public eng::Behaviour {
 public:
  bool done = false;
  // The routine is taken by value and moved into the await, so it does not depend on a temporary
  // of the caller while the panel is suspended.
  eng::Routine CoRun(eng::Routine routine) {
    co_await std::move(routine);
    done = true;
  }
};

class GrowthPanelsTest : public GardenFixture {
 protected:
  void SetUp() override {
    GardenFixture::SetUp();
    ASSERT_NE(GrowUPUIRoot::instance(), nullptr);
    host = eng::GameObject::Create("Host")->AddComponent<Host>();
  }

  // Clears done first, so the result of an earlier run cannot pass for this one. It steps two
  // seconds and returns whether or not the panel has ended; the tests then expect it to be waiting
  // at its Next button.
  void Run(eng::Routine routine) {
    host->done = false;
    host->StartCoroutine(host->CoRun(std::move(routine)));
    StepSeconds(2.0);
  }
  // A failed ASSERT here leaves this helper only, not the calling test. The three steps give the
  // waiting routine time to see the press and react.
  void PressNext(UIButton* next) {
    ASSERT_NE(next, nullptr);
    next->Press();
    Step(3);
  }
  std::string Text(const char* path) {
    eng::GameObject* node = Find(std::string("GrowUPUIRoot/Canvas/") + path);
    return node ? node->GetComponent<eng::Text>()->text() : "<none>";
  }
  // Pads the list to four slots with 0 for an empty one: {11, 21} becomes {11, 21, 0, 0}. A list
  // longer than four would be cut.
  void SetAbilities(std::vector<int> ids) {
    ids.resize(4, 0);
    std::vector<MasterEnum::Ability> v;
    for (int id : ids) v.push_back(static_cast<MasterEnum::Ability>(id));
    dragon().InitializeAbilities(v);
  }
  // Gives the slots in order with 0 for an empty one, the same form SetAbilities takes, so
  // expectations can be written as plain id lists.
  std::vector<int> Abilities() {
    std::vector<int> ids;
    for (const auto& a : dragon().abilities) ids.push_back(a ? a->__ID : 0);
    return ids;
  }
  // The result of Select is dereferenced unchecked, so the id must exist in the ability table.
  static const MasterData::Ability& Abi(int id) {
    return *MasterData::Ability::Select(static_cast<MasterEnum::Ability>(id));
  }

  Host* host = nullptr;
};

TEST_F(GrowthPanelsTest, HostBindsEveryPanelAndHidesIt) {
  EXPECT_EQ(LayoutMisses(), 0);
  for (const char* panel : {"UIStatusGrowUP", "UIAbilityGrowUP", "UISpecialGrowUP", "UIBreederGrowUP"}) {
    EXPECT_FALSE(Find(std::string("GrowUPUIRoot/Canvas/") + panel)->activeSelf()) << panel;
  }
}

TEST_F(GrowthPanelsTest, StatusGrowthCapsShowsMaxAndStoresOnNext) {
  UIModule_StatusGrowUP& panel = GrowUPUIRoot::instance()->uiStatus();
  // One case per slot: the first two gains run past their maximum (9990 + 30 stops at 9999), the
  // third is zero and leaves its label empty, and the fourth would take 10 down to -10. That one
  // is stored as 0, while its label still shows the full -20.
  dragon().SetBaseStatusValues({9990, 1999, 500, 10, 700, 800});
  Run(panel.CoUpdate({30, 5, 0, -20, 0, 0}));
  EXPECT_EQ(Text("UIStatusGrowUP/Item0/GrowValue"), "MAX!");
  EXPECT_EQ(Text("UIStatusGrowUP/Item1/GrowValue"), "MAX!");
  EXPECT_EQ(Text("UIStatusGrowUP/Item2/GrowValue"), "");
  EXPECT_EQ(Text("UIStatusGrowUP/Item3/GrowValue"), "-20");
  EXPECT_EQ(Text("UIStatusGrowUP/Item0/Value"), "9999");
  // Nothing is written before Next.
  EXPECT_EQ(dragon().GetBaseStatusValues()[0], 9990);
  EXPECT_FALSE(host->done);
  PressNext(panel.nextButton());
  EXPECT_TRUE(host->done);
  const auto stored = dragon().GetBaseStatusValues();
  EXPECT_EQ(stored[0], 9999);
  EXPECT_EQ(stored[3], 0);
  // The medal needs all six statuses at their maximum; here several stay far below it.
  EXPECT_FALSE(game->medalData->GetStatus(MasterEnum::Medal::Medal_StatusMax));
}

TEST_F(GrowthPanelsTest, StatusMaxMedalOnceWhenEveryStatusReachesItsMaximum) {
  UIModule_StatusGrowUP& panel = GrowUPUIRoot::instance()->uiStatus();
  // Each status is within 10 of its maximum, so a single update brings all six there at once.
  dragon().SetBaseStatusValues({9990, 1990, 1990, 1990, 1990, 1990});
  Run(panel.CoUpdate({10, 10, 10, 10, 10, 10}));
  PressNext(panel.nextButton());
  EXPECT_TRUE(game->medalData->GetStatus(MasterEnum::Medal::Medal_StatusMax));
  ASSERT_TRUE(MedalGetDialog::instance()->isShown());
  // The medal dialog has to be confirmed before the routine is expected to end, hence the click
  // and two more steps ahead of the done check.
  MedalGetDialog::instance()->OnClickOK();
  Step(2);
  EXPECT_TRUE(host->done);
  // The statuses are still at their maximum, but the medal is already held, so Next ends the
  // routine without a second dialog.
  Run(panel.CoUpdate({1, 1, 1, 1, 1, 1}));
  PressNext(panel.nextButton());
  EXPECT_FALSE(MedalGetDialog::instance()->isShown());
  EXPECT_TRUE(host->done);
}

TEST_F(GrowthPanelsTest, LearningTakesTheSameKindsSlotElseTheFirstFreeOne) {
  UIModule_LearningAbility& panel = GrowUPUIRoot::instance()->uiAbility();
  SetAbilities({11, 21});
  // 22 is of the same kind as 21 and takes its slot, although two slots are free. 61 matches no
  // held kind and goes to index 2, the first empty slot.
  Run(panel.CoUpdateLearning(Abi(22)));
  PressNext(panel.nextButton());
  EXPECT_EQ(Abilities(), (std::vector<int>{11, 22, 0, 0}));
  Run(panel.CoUpdateLearning(Abi(61)));
  PressNext(panel.nextButton());
  EXPECT_EQ(Abilities(), (std::vector<int>{11, 22, 61, 0}));
  EXPECT_EQ(panel.learningResult(), UIModule_LearningAbility::LeanringResult::Learned);
  // A lower level of a held kind replaces the higher one: refusing such a book is the host's job.
  Run(panel.CoUpdateLearning(Abi(11)));
  PressNext(panel.nextButton());
  EXPECT_EQ(Abilities()[0], 11);
}

TEST_F(GrowthPanelsTest, FullSlotsOfferForgettingOrGivingUp) {
  UIModule_LearningAbility& panel = GrowUPUIRoot::instance()->uiAbility();
  // Four slots with four different kinds: 241 matches none of them and finds no free slot, so the
  // panel has to offer the choice.
  SetAbilities({11, 21, 61, 221});
  Run(panel.CoUpdateLearning(Abi(241)));
  EXPECT_TRUE(Find("GrowUPUIRoot/Canvas/UIAbilityGrowUP/NewWindow")->activeSelf());
  // The first Next only leads from the announcement of the new ability to the choice of what to
  // forget.
  PressNext(panel.nextButton());
  // Next now means giving up; answering No returns to the choice.
  PressNext(panel.nextButton());
  Answer(false);
  EXPECT_FALSE(host->done);
  // This button belongs to the new ability itself. Confirming it means the new one is dropped: the
  // result is NotLearned and the four slots stay as they were.
  ASSERT_TRUE(eng::test::TapOn("GrowUPUIRoot/Canvas/UIAbilityGrowUP/NewWindow/Item/ForgetButton"));
  Step(2);
  Answer(true);
  PressNext(panel.nextButton());
  EXPECT_TRUE(host->done);
  EXPECT_EQ(panel.learningResult(), UIModule_LearningAbility::LeanringResult::NotLearned);
  EXPECT_EQ(Abilities(), (std::vector<int>{11, 21, 61, 221}));

  Run(panel.CoUpdateLearning(Abi(241)));
  PressNext(panel.nextButton());
  // Forgetting a held ability puts the new one into that same slot: index 2 changes from 61 to 241
  // and the others keep their places.
  ASSERT_TRUE(eng::test::TapOn("GrowUPUIRoot/Canvas/UIAbilityGrowUP/Item2/ForgetButton"));
  Step(2);
  Answer(true);
  PressNext(panel.nextButton());
  EXPECT_TRUE(host->done);
  EXPECT_EQ(panel.learningResult(), UIModule_LearningAbility::LeanringResult::Learned);
  EXPECT_EQ(Abilities(), (std::vector<int>{11, 21, 241, 221}));
}

TEST_F(GrowthPanelsTest, LevelUpRaisesHeldKindsByTheFirstRowOfTheirKind) {
  UIModule_LearningAbility& panel = GrowUPUIRoot::instance()->uiAbility();
  SetAbilities({11, 21});
  // The order of the rows matters. 62 has no held kind to raise and is passed over, 23 is the
  // first row of the kind of 21 and replaces it, and 22 comes too late to count. 11 has no row and
  // stays.
  Run(panel.CoUpdateLevelUP(std::vector<const MasterData::Ability*>{&Abi(62), &Abi(23), &Abi(22)}));
  PressNext(panel.nextButton());
  EXPECT_EQ(Abilities(), (std::vector<int>{11, 23, 0, 0}));
  // Raising levels adds no ability, so the third slot is still empty and its item stays hidden.
  EXPECT_FALSE(Find("GrowUPUIRoot/Canvas/UIAbilityGrowUP/Item2")->activeSelf());
}

TEST_F(GrowthPanelsTest, SpecialPanelGivesUpWithThree) {
  UIModule_LearningSpecial& panel = GrowUPUIRoot::instance()->uiSpecial();
  // Three specials leave no room for a fourth, so learning 611 leads to the choice. Item1 is index
  // 1, so 611 replaces 211.
  dragon().specials->Set({static_cast<MasterEnum::Special>(111), static_cast<MasterEnum::Special>(211),
                          static_cast<MasterEnum::Special>(311)});
  Run(panel.CoUpdateLearning(*MasterData::Special::Select(static_cast<MasterEnum::Special>(611))));
  PressNext(panel.nextButton());
  ASSERT_TRUE(eng::test::TapOn("GrowUPUIRoot/Canvas/UISpecialGrowUP/Item1/ForgetButton"));
  Step(2);
  Answer(true);
  PressNext(panel.nextButton());
  EXPECT_TRUE(host->done);
  EXPECT_EQ(static_cast<int>(dragon().specials->Item(1)), 611);
}

TEST_F(GrowthPanelsTest, BreederExperienceCrossesSeveralLevelsAndCarriesTheRest) {
  UIModule_BreederGrowUP& panel = GrowUPUIRoot::instance()->uiBreeder();
  BreederData& breeder = *game->breederData;
  breeder.level = 1;
  breeder.exp = 0;
  const int32_t points = breeder.skillPoint;
  // 120 to level 2, 240 to level 3, 360 to level 4, 100 left of 480.
  Run(panel.CoUpdate(820));
  int dialogs = 0;
  // Each round deals with whatever is in front: a tutorial page, a dialog or the panel itself. The
  // limit of 12 rounds makes a stuck panel fail the done check below instead of looping forever.
  for (int guard = 0; guard < 12 && !host->done; ++guard) {
    if (IStoryStage::slot().current()->showingTutorial()) {
      NextPage(InfoMessageWindowType::Tutorial);
      Step(30);
    } else if (DialogWindow::isOpen()) {
      // The level-up message comes with the level-up effect.
      if (dialogs == 0) {
        EXPECT_TRUE(EffectManager::instance()->IsPlaying(MasterEnum::Effect::BreederLevelup));
      }
      ++dialogs;
      Answer(true);
    } else if (Find("GrowUPUIRoot/Canvas/UIBreederGrowUP")->activeSelf()) {
      StepSeconds(1.0);
      // A level-up dialog may have opened during the second just stepped. Next is then left alone,
      // and the following round answers the dialog.
      if (!DialogWindow::isOpen()) PressNext(panel.nextButton());
    }
  }
  EXPECT_TRUE(host->done);
  EXPECT_EQ(breeder.level, 4);
  // exp holds the running total, not the rest within the level: 120 + 240 + 360 = 720 was used up
  // by the level-ups, and the other 100 are part of the 820.
  EXPECT_EQ(breeder.exp, 820);
  EXPECT_EQ(breeder.skillPoint, points + 3);
  // Three level-ups, and the tutorial page after the first one only.
  EXPECT_EQ(dialogs, 3);
  EXPECT_TRUE(SystemFlagData::GetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_007)));
  EXPECT_EQ(Text("UIBreederGrowUP/NextLevelExp/Text"), "380");
}

TEST_F(GrowthPanelsTest, BreederAtTheTopLevelKeepsExperienceUnderItsCap) {
  UIModule_BreederGrowUP& panel = GrowUPUIRoot::instance()->uiBreeder();
  BreederData& breeder = *game->breederData;
  breeder.level = 9;
  breeder.exp = 5300;
  // With the tutorial marked as seen, no page comes up after the level-up, so one answer and one
  // Next are enough to finish.
  SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_007), true);
  // Reaches the top level exactly, then the rest is kept, never past the cap.
  Run(panel.CoUpdate(100));
  StepSeconds(1.0);
  Answer(true);
  EXPECT_EQ(breeder.level, 10);
  EXPECT_EQ(Text("UIBreederGrowUP/NextLevelExp/Text"), LTX::BreederGrowUP_LevelMax());
  PressNext(panel.nextButton());
  EXPECT_TRUE(host->done);
  // No level is left to gain, so no dialog has to be answered. The sum of the old experience and
  // ExpMax would pass the cap and is stored as ExpMax.
  Run(panel.CoUpdate(BreederData::ExpMax));
  PressNext(panel.nextButton());
  EXPECT_TRUE(host->done);
  EXPECT_EQ(breeder.exp, BreederData::ExpMax);
}

}  // namespace
