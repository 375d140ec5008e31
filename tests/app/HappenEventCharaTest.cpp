/*
 * Checks how events that have happened are put as characters on the stand points of a small scene
 * built in code. Each test fills the event lists of the sample record, calls SetupHappenEventChara
 * and reads back the character types by position. The lists must be filled before that call,
 * because it is what turns them into characters.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "app/SceneCtrl.h"
#include "app/TouchRect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "savedata/EventData.h"
#include "savedata/SampleGameFixture.h"

namespace {

// The arena's world: four stand points with touch targets.
class ArenaStandCtrl : public SceneCtrl {
  ENG_COMPONENT(ArenaStandCtrl)
 public:
  SceneName sceneName() const override { return SceneName::Areana; }
};

class HappenEventCharaTest : public SampleGameFixture {
 protected:
  void SetUp() override {
    SampleGameFixture::SetUp();
    eng::GameObject* root = eng::GameObject::Create("Arena");
    ctrl = root->AddComponent<ArenaStandCtrl>();
    eng::GameObject* points = eng::GameObject::Create("Points", root->transform());
    // Point names run from P1 to P4 while the positions used by the tests start at 0, so P1 is
    // position 0 and P3 is position 2.
    for (int i = 1; i <= 4; ++i) {
      eng::GameObject::Create("P" + std::to_string(i), points->transform())->AddComponent<TouchRect>();
    }
    ctrl->InitializeCharaStandPoints(points->transform());
  }
  bool ExclamationShown(int32_t position) const {
    // A character without an Exclam child counts as unmarked, and so does one whose child is
    // switched off.
    eng::Transform* mark = ctrl->GetCharaObject(position)->transform()->Find("Exclam");
    return mark && mark->gameObject()->activeSelf();
  }
  ArenaStandCtrl* ctrl = nullptr;
};

TEST_F(HappenEventCharaTest, EventsStandAtTheirPointsAndADailyBattleAtItsLimitHasNoMark) {
  EventData& events = *game->eventData;
  auto happen = [](MasterEnum::Event id) {
    auto h = std::make_shared<EventData::HappenEvent>();
    h->id = id;
    return h;
  };
  events.happenEventList = {happen(MasterEnum::Event::Event_ZevezizStory), happen(MasterEnum::Event::Event_Blue)};
  auto daily = std::make_shared<EventData::DailyBattleEvent>();
  daily->id = MasterEnum::Event::Event_Blue;
  daily->battleCount = 3;                                                    // the limit
  // Half of the maximum lies far in the future, so the count of 3 stands, and it leaves room for
  // sums without overflow.
  daily->__lastResetDateTimeTick = std::numeric_limits<int64_t>::max() / 2;  // reset already today
  events.dailyBattleEventList = {daily};

  ctrl->SetupHappenEventChara();
  ASSERT_EQ(ctrl->GetCharaType(0), CharaType::SizeM);  // position 1
  ASSERT_EQ(ctrl->GetCharaType(2), CharaType::SizeM);  // position 3
  // Two events taken in list order would fill positions 0 and 1. The gap shows that the event
  // picks the point.
  EXPECT_EQ(ctrl->GetCharaType(1), CharaType::None);
  EXPECT_TRUE(ExclamationShown(0));
  EXPECT_FALSE(ExclamationShown(2));

  // Not opened: the tap starts nothing and says why.
  ctrl->charaStandPoint(0)->gameObject()->GetComponent<TouchRect>()->OnTouch();
  EXPECT_EQ(log().Count("Event not opened despite happened: "), 1);

  ctrl->RemoveHappenEventChara(MasterEnum::Event::Event_Blue);
  EXPECT_EQ(ctrl->GetCharaType(0), CharaType::None);
  EXPECT_EQ(ctrl->GetCharaType(2), CharaType::SizeM);
}

TEST_F(HappenEventCharaTest, AStoryPlayedToItsEndThisTurnNoLongerStands) {
  EventData& events = *game->eventData;
  auto happen = std::make_shared<EventData::HappenEvent>();
  happen->id = MasterEnum::Event::Event_ZevezizStory;
  events.happenEventList = {happen};
  auto open = std::make_shared<EventData::OpenEvent>();
  open->id = MasterEnum::Event::Event_ZevezizStory;
  open->nextEpisode = MasterEnum::Episode::None;  // its last episode was played from this happening
  events.openEventList = {open};

  ctrl->SetupHappenEventChara();
  EXPECT_EQ(ctrl->GetCharaType(0), CharaType::None);
  // An ended story is left out quietly; it is not tried and then reported as a failure.
  EXPECT_EQ(log().Count("Happen event failed to play: "), 0);
}

}  // namespace
