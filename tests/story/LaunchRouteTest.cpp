// The launch routing, row by row, from a saved game and the opening link alone.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/MasterEnum/SystemFlag.h"
#include "savedata/SampleGameFixture.h"
#include "story/LaunchRoute.h"

namespace {

using Boot::LaunchRoute;
using Kind = LaunchRoute::Kind;
constexpr const char* kLink = "https://scalegrove.example/map?m=abc";

// Starts from a save that is past its first launch and its tutorial, so a test changes only the
// condition it is about.
class LaunchRouteTest : public SampleGameFixture {
 protected:
  void SetUp() override {
    SampleGameFixture::SetUp();
    game->systemFlagData->SetFlag(static_cast<int32_t>(MasterEnum::SystemFlag::SystemFlag_GameInit), true);
    game->storyProgress = StoryProgress::DoneTutorial;
  }
  // The link is handed over as a function, not a value, so that `fetches` shows whether the
  // routing asked for it at all. Zero means that the route was settled before the link mattered.
  LaunchRoute Route(std::optional<std::string> link = std::nullopt) {
    return LaunchRoute::For(*game, [this, link] {
      ++fetches;
      return link;
    });
  }
  void StartAdventure() {
    auto d = std::make_shared<ADVData::Destination>();
    d->advID = static_cast<MasterEnum::ADV>(1);
    d->takeTime = 30;
    d->status = ADVData::DestStatus::Going;
    d->startTime = GameClock::Now();
    game->advData->StartADV({d});
  }
  int fetches = 0;
};

TEST_F(LaunchRouteTest, AFirstLaunchGoesToThePrologueWithoutAFadeWhateverElseTheSaveHolds) {
  game->systemFlagData->SetFlag(static_cast<int32_t>(MasterEnum::SystemFlag::SystemFlag_GameInit), false);
  // This release alone would lead to the version-up guide, so the result shows that the first
  // launch is decided before it.
  game->releaseVer = 3;
  const LaunchRoute route = Route(kLink);
  EXPECT_EQ(route.kind, Kind::FirstLaunch);
  EXPECT_EQ(route.scene, SceneName::Prologue);
  EXPECT_FALSE(route.withFadeOut);
  EXPECT_EQ(fetches, 0);
}

TEST_F(LaunchRouteTest, AnOlderReleaseGoesToTheGuideAndALaterOneIsRefused) {
  // Releases 0, 1 and 5 count as older and 7 below as newer, which leaves 6 as the one that
  // passes.
  for (const int32_t release : {0, 1, 5}) {
    game->releaseVer = release;
    const LaunchRoute route = Route(kLink);
    EXPECT_EQ(route.kind, Kind::VersionUp) << release;
    EXPECT_EQ(route.scene, SceneName::VersionUpGuide);
    EXPECT_FALSE(route.withFadeOut);
  }
  game->releaseVer = 7;
  EXPECT_TRUE(LaunchRoute::IsNewerSave(*game));
  EXPECT_EQ(Route(kLink).kind, Kind::NewerSave);
  // Not even a save that was never started is offered anything.
  game->systemFlagData->SetFlag(static_cast<int32_t>(MasterEnum::SystemFlag::SystemFlag_GameInit), false);
  // With the flag cleared this would be a first launch, so the check for a newer save has to come
  // before that one.
  EXPECT_EQ(Route().kind, Kind::NewerSave);
  EXPECT_EQ(fetches, 0);
}

TEST_F(LaunchRouteTest, TheTutorialGoesToItsSceneAndNeverReadsTheLink) {
  struct Case {
    StoryProgress progress;
    bool adventure;
    SceneName scene;
  };
  for (const Case c :
       {Case{StoryProgress::Initial, false, SceneName::Garden},
        Case{StoryProgress::GotoAdvScene, false, SceneName::Garden},
        Case{StoryProgress::SelectAdvCourse, false, SceneName::World},
        Case{StoryProgress::PlayAdv, true, SceneName::ADV}, Case{StoryProgress::PlayAdv, false, SceneName::World},
        Case{StoryProgress::GotoAreana, true, SceneName::ADV},
        Case{StoryProgress::SelectEnemy, true, SceneName::Areana},
        Case{StoryProgress::PlayBattle, false, SceneName::Areana}}) {
    SCOPED_TRACE(static_cast<int>(c.progress));
    // Ends the adventure of the case before. Without it, PlayAdv with no adventure would still
    // find the one just started and go to ADV instead of World.
    game->advData->FinishResult();
    // An adventure changes the scene only for some steps: PlayAdv goes to ADV with one and to
    // World without, while SelectEnemy goes to Areana even though one is running.
    if (c.adventure) StartAdventure();
    game->storyProgress = c.progress;
    const LaunchRoute route = Route(kLink);
    EXPECT_EQ(route.kind, Kind::Tutorial);
    EXPECT_EQ(route.scene, c.scene);
    EXPECT_TRUE(route.withFadeOut);
    EXPECT_FALSE(route.coverScreen);
    EXPECT_FALSE(route.url);
  }
  EXPECT_EQ(fetches, 0);
}

TEST_F(LaunchRouteTest, ALinkGoesToTheWorldOnlyWithADragonAndNoAdventure) {
  game->currentDragon = std::make_shared<DragonData>();
  LaunchRoute route = Route(kLink);
  EXPECT_EQ(route.kind, Kind::LinkToWorld);
  EXPECT_EQ(route.scene, SceneName::World);
  EXPECT_EQ(route.url, kLink);
  EXPECT_TRUE(route.withFadeOut);
  EXPECT_FALSE(route.coverScreen);

  // With an adventure under way the link no longer picks the scene. The route is the general one
  // to the Garden, but it still carries the link and asks for it to be announced.
  StartAdventure();
  route = Route(kLink);
  EXPECT_EQ(route.kind, Kind::General);
  EXPECT_EQ(route.scene, SceneName::Garden);
  EXPECT_EQ(route.url, kLink);
  EXPECT_TRUE(route.notifyOpenURL);
  EXPECT_TRUE(route.coverScreen);

  // The adventure is still running here; only the dragon is gone. The link stays in the route, but
  // nothing is to be announced.
  game->currentDragon.reset();
  route = Route(kLink);
  EXPECT_EQ(route.scene, SceneName::Garden);
  EXPECT_EQ(route.url, kLink);
  EXPECT_FALSE(route.notifyOpenURL);
}

TEST_F(LaunchRouteTest, ANormalLaunchWithoutALinkCoversTheScreenAndGoesToTheGarden) {
  game->currentDragon = std::make_shared<DragonData>();
  // No link, an empty one and one of blanks alone must come out the same, with no url in the
  // route.
  for (const std::optional<std::string>& link :
       {std::optional<std::string>{}, std::optional<std::string>{""}, std::optional<std::string>{" \t"}}) {
    const LaunchRoute route = Route(link);
    EXPECT_EQ(route.kind, Kind::General);
    EXPECT_EQ(route.scene, SceneName::Garden);
    EXPECT_TRUE(route.coverScreen);
    EXPECT_TRUE(route.withFadeOut);
    EXPECT_FALSE(route.url);
  }
  // Unlike the tutorial, a normal launch does ask for the link, once per route: three routes,
  // three fetches.
  EXPECT_EQ(fetches, 3);
}

}  // namespace
