// The growth drug played in the garden on the real screens: the story, the question, the effect and the
// added turns over the garden dragon.
#include <gtest/gtest.h>

#include <memory>

#include "app/InfoMessageUICtrl.h"
#include "app/TouchRect.h"
#include "engine/test/TestInput.h"
#include "foundation/AppConst.h"
#include "garden/view/GardenFixture.h"
#include "savedata/EventData.h"
#include "story/StorySystem.h"
#include "ui/DialogWindow.h"

namespace {

class GrowDrugScreenTest : public GardenFixture {};

TEST_F(GrowDrugScreenTest, AtEveryMaximumTheDrugLengthensTheContractOverTheGardenDragon) {
  // Nothing else can grow: every status at its maximum, no skill to raise.
  dragon().SetBaseStatusValues(AppConst::StatusMaxValueArray);
  for (auto& slot : dragon().abilities) slot = nullptr;
  dragon().specials = std::make_shared<DragonData::Specials>();
  dragon().__contractPeriod = 65;
  game->eventData->Open(MasterEnum::Event::Event_Gurumin);
  auto happen = std::make_shared<EventData::HappenEvent>();
  happen->id = MasterEnum::Event::Event_Gurumin;
  happen->randomSeed = 4;
  game->eventData->happenEventList.push_back(happen);
  ASSERT_TRUE(EnterGarden());

  eng::GameObject* visitor = Find("Garden/SpriteRoot/Objects/Chara/P12");
  ASSERT_TRUE(visitor && visitor->GetComponent<TouchRect>());
  visitor->GetComponent<TouchRect>()->OnTouch();
  bool asked = false;
  bool toldTurns = false;
  for (int frame = 0; frame < 6000 && !(asked && !StorySystem::instance()->isPlayingEpisode()); ++frame) {
    Step();
    if (DialogWindow::isOpen()) {
      asked = true;
      DialogWindow::instance()->OnClickYes();
      continue;
    }
    toldTurns = toldTurns || NavigatorText() == "Your contract grew longer!";
    InfoMessageUICtrl::Window* story = InfoMessageUICtrl::instance()->window(InfoMessageWindowType::Story);
    if (story->isShown() && story->IsCompletelyDisplayed())
      eng::test::TapOn("InfoMessage/UIRoot/Canvas/Story/NextButton");
  }
  EXPECT_TRUE(asked);
  EXPECT_TRUE(toldTurns);
  EXPECT_TRUE(happen->consume);
  EXPECT_GT(dragon().contractPeriod(), 65);
  EXPECT_LE(dragon().contractPeriod(), AppConst::MaxContractPeriod);
}

}  // namespace
