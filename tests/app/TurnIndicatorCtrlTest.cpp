/*
 * Plays one turn banner on a small hand-built hierarchy and follows it through simulated time. A
 * single call to Appear does its bookkeeping on the shared game record at once, then the banner
 * waits, runs its clip and fades. At the end the save is loaded again and compared with what the
 * call left behind.
 */
#include <gtest/gtest.h>

#include "app/TurnIndicatorCtrl.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "savedata/SampleGameFixture.h"
#include "ui/UIFadeAnimation.h"

namespace {

class TurnIndicatorCtrlTest : public SampleGameFixture {
 protected:
  void SetUp() override {
    SampleGameFixture::SetUp();
    eng::GameObject* host = eng::GameObject::CreateRect("TurnIndicator");
    eng::GameObject* canvas =
        eng::GameObject::CreateRect("Canvas", eng::GameObject::CreateRect("UIRoot", host->transform())->transform());
    root = eng::GameObject::CreateRect("Win", canvas->transform());
    root->AddComponent<eng::ClipAnimation>()->clips.push_back({"Appear", 1.f, false, {}});
    root->AddComponent<UIFadeAnimation>()->SetCurve(eng::AnimationCurve::Linear(0.f, 1.f, 0.5f, 0.f));
    text = eng::GameObject::CreateRect("Text", root->transform())->AddComponent<eng::Text>();
    host->AddComponent<TurnIndicatorCtrl>();
  }
  eng::GameObject* root = nullptr;
  eng::Text* text = nullptr;
};

// The seed is renewed, the lottery runs on it and both are saved before the banner shows.
TEST_F(TurnIndicatorCtrlTest, SeedLotteryAndSaveComeBeforeTheBanner) {
  // Emptied first, so the single entry found later must come from the lottery inside Appear.
  game->eventData->happenEventList.clear();
  const int32_t seedBefore = game->turnRandomSeed;
  TurnIndicatorCtrl::Appear(3, 0.5f);
  EXPECT_NE(game->turnRandomSeed, seedBefore);
  ASSERT_EQ(game->eventData->happenEventList.size(), 1u);  // the main story's first episode
  EXPECT_EQ(text->text(), "3 turn(s) passed");
  EXPECT_FALSE(root->activeSelf());
  // The delay is 0.5 s, the clip 1 s and the fade 0.5 s, so the banner shows from 0.5 to about
  // 2.0. The steps look at 0.6, 1.6 and 2.2: just after the start, during the fade and after the
  // end.
  StepSeconds(0.6);
  EXPECT_TRUE(root->activeSelf());
  StepSeconds(1.0);  // the clip
  EXPECT_TRUE(root->activeSelf());
  StepSeconds(0.6);  // the fade
  EXPECT_FALSE(root->activeSelf());

  const int32_t seed = game->turnRandomSeed;
  const int32_t happenSeed = game->eventData->happenEventList[0]->randomSeed;
  ASSERT_EQ(NewStore().LoadGameDataStep(), std::nullopt);
  const auto loaded = GameData::current();
  EXPECT_EQ(loaded->turnRandomSeed, seed);
  ASSERT_EQ(loaded->eventData->happenEventList.size(), 1u);
  EXPECT_EQ(loaded->eventData->happenEventList[0]->randomSeed, happenSeed);
}

}  // namespace
