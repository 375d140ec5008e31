// The result's order of screens per kind of battle, where it goes afterwards (the follow-up episode,
// the contract turn, the banner) and what the rank-up celebrates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arena/AreanaMatchMasterWrapper.h"
#include "arena/AreanaStartParam.h"
#include "arena/EventMatchMasterWrapper.h"
#include "arena/ExAreanaMatchMasterWrapper.h"
#include "arena/ResultSequence.h"
#include "foundation/VarietyParam.h"
#include "garden/view/GardenFixture.h"
#include "masterdata/Areana.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Episode.h"
#include "masterdata/Event.h"
#include "masterdata/EventBattle.h"
#include "masterdata/ExAreana.h"
#include "savedata/AreanaData.h"
#include "savedata/EventData.h"
#include "savedata/TableOverlay.h"
#include "story/StorySystem.h"

namespace {

using Seq = Result::ResultSequence;
using Param = Result::ResultCtrlStartParam;
using Medal = MasterEnum::Medal;

// Selects the row by id and dereferences it at once, so the id must exist in the master data. The
// three helpers return the common base type, which lets a test put any kind of battle into the
// same parameter field.
std::shared_ptr<Result::MatchMasterWrapper> Areana(int id) {
  return std::make_shared<Result::AreanaMatchMasterWrapper>(
      *MasterData::Areana::Select(static_cast<MasterEnum::Areana>(id)));
}
std::shared_ptr<Result::MatchMasterWrapper> ExAreana(int id) {
  return std::make_shared<Result::ExAreanaMatchMasterWrapper>(
      *MasterData::ExAreana::Select(static_cast<MasterEnum::ExAreana>(id)));
}
std::shared_ptr<Result::MatchMasterWrapper> EventBattle(int id) {
  return std::make_shared<Result::EventMatchMasterWrapper>(
      *MasterData::EventBattle::Select(static_cast<MasterEnum::EventBattle>(id)));
}

// Calls the sequence's functions directly with hand-made parameters, so no result scene is run.
// The start parameters, the reserved episode and the table overlays are shared singletons, which
// is why tests set or clear the ones they depend on.
class ResultSequenceTest : public GardenFixture {
 protected:
  // Overlays live in the global asset store and would otherwise change the tables that later tests
  // read.
  void TearDown() override {
    eng::AssetStore::instance().ClearOverlays();
    GardenFixture::TearDown();
  }
  // Collects the layers from step 0 on. NextLayer moves the step forward through its reference
  // argument, and an empty name ends the walk. The result's first screen is not in the list, as it
  // is already showing when the sequence begins.
  static std::vector<std::string> Steps(const Param& param) {
    std::vector<std::string> layers;
    int32_t step = 0;
    for (std::string layer = Seq::NextLayer(param, step); !layer.empty(); layer = Seq::NextLayer(param, step))
      layers.push_back(layer);
    return layers;
  }
  // Episode 10 follows an arena win once two rank-C battles are cleared; its numParam3 names the scene.
  void OpenAfterBattleEpisode(int scene) {
    // Changes just the row with id 10 and keeps the rest of the table, so the other episodes
    // behave as shipped.
    OverlayTable<MasterData::Episode>([scene](nlohmann::json& rows) {
      for (auto& row : rows)
        if (row["id_"] == 10) row["numParam3_"] = scene;
    });
    game->eventData->openEventList.push_back(std::make_shared<EventData::OpenEvent>(
        static_cast<MasterEnum::Event>(1), static_cast<MasterEnum::Episode>(10)));
    for (int id : {3, 4}) game->areanaData->GetOrAddBattle(static_cast<MasterEnum::Areana>(id))->cleared = true;
  }
  // A reference to the story system's single reservation, not a copy. A test that leaves the scene
  // several times has to clear it, or an old episode could pass for a new one.
  StorySystem::PlayableEpisode& Reserved() { return StorySystem::instance()->playableEpisode(); }
};

TEST_F(ResultSequenceTest, TheScreensFollowTheKindOfBattleAndWhatItBrought) {
  struct Case {
    const char* name;
    std::shared_ptr<Result::MatchMasterWrapper> match;
    bool pvp, special, ability, rankup;
    std::vector<std::string> layers;
  };
  // The rows differ in one respect at a time where it matters: the event battle has no Status
  // screen even though an ability went up, and PvP has no match at all and goes straight to End.
  const std::vector<Case> cases = {
      {"arena", Areana(1), false, false, false, false, {"Status", "Breeder", "End"}},
      {"arena with everything",
       Areana(1),
       false,
       true,
       true,
       true,
       {"Status", "Special", "Ability", "Breeder", "RankUp", "End"}},
      {"event battle", EventBattle(1), false, false, true, false, {"Ability", "Breeder", "End"}},
      {"PvP", nullptr, true, false, false, false, {"End"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Param param;
    param._mstWrapper = c.match;
    param._fromPvP = c.pvp;
    // The level-up fields are set only when the case asks for them. Left at their defaults they
    // mean that nothing was learned, and the screen is skipped.
    if (c.special) param._levelupSpecial = static_cast<MasterEnum::Special>(112);
    if (c.ability) param._levelupAbility = static_cast<MasterEnum::Ability>(12);
    param._rankup = c.rankup;
    EXPECT_EQ(Steps(param), c.layers);
  }
  // Past the last step nothing more happens.
  Param param;
  // The longest sequence above has six screens, taking steps 0 to 5, so 6 is the first step past
  // the end. The parameters have no match here, and the call must cope with that.
  int32_t step = 6;
  EXPECT_EQ(Seq::NextLayer(param, step), "");
}

TEST_F(ResultSequenceTest, AnArenaBattleAdvancesTheTurnAndGoesBackToTheArenaWithTheBanner) {
  Param param;
  param._mstWrapper = Areana(1);
  // Set beforehand to see whether leaving wipes it. It must survive on the way to the arena,
  // whereas the last turn of a contract drops the unlock flags.
  Areana::AreanaCtrlStartParam::instance()._unlockChampionship = true;
  const Seq::Leave leave = Seq::LeaveScene(*game, param);
  EXPECT_EQ(leave.scene, SceneName::Areana);
  EXPECT_TRUE(leave.banner);
  EXPECT_EQ(dragon().contractTurn(), 1);
  // The unlock notices wait for the arena.
  EXPECT_TRUE(Areana::AreanaCtrlStartParam::instance()._unlockChampionship);
}

TEST_F(ResultSequenceTest, TheLastTurnGoesToTheGardenAndClearsTheArenasRecord) {
  // Leaves one turn of the contract. LeaveScene adds the last one itself: with a period of P turns
  // the count goes from P - 1 to P, and the remaining turns reach 0.
  dragon().IncreaseTurn(dragon().contractPeriod() - 1);
  Areana::AreanaCtrlStartParam::instance()._unlockExAreana = true;
  Param param;
  param._mstWrapper = Areana(1);
  param._won = true;
  const Seq::Leave leave = Seq::LeaveScene(*game, param);
  EXPECT_EQ(leave.scene, SceneName::Garden);
  EXPECT_TRUE(leave.banner);
  EXPECT_EQ(dragon().GetRemainTurn(), 0);
  // The dragon's contract is over and the next scene is the garden, so a notice meant for the
  // arena must not linger in the shared parameters.
  EXPECT_FALSE(Areana::AreanaCtrlStartParam::instance()._unlockExAreana);
}

TEST_F(ResultSequenceTest, AWonArenaBattleReservesItsAfterBattleEpisodeInTheSceneItNames) {
  struct Case {
    int numParam3;
    SceneName scene;
  };
  // 0 and 1 are the two scenes the episode can name; 7 stands for any other value and must fall
  // back to the arena.
  for (const Case& c : {Case{0, SceneName::Areana}, Case{1, SceneName::Garden}, Case{7, SceneName::Areana}}) {
    SCOPED_TRACE(c.numParam3);
    OpenAfterBattleEpisode(c.numParam3);
    // The reservation of the previous pass would satisfy the checks below by itself, so each pass
    // starts without one.
    Reserved().Clear();
    Param param;
    param._mstWrapper = Areana(3);
    param._won = true;
    const Seq::Leave leave = Seq::LeaveScene(*game, param);
    EXPECT_EQ(leave.scene, c.scene);
    // An unexpected scene still reserves the episode (for no scene); the result goes on to the arena.
    EXPECT_FALSE(leave.banner);
    EXPECT_EQ(Reserved().episode(), static_cast<MasterEnum::Episode>(10));
    // With an episode waiting there is no banner from the result; the reservation carries the
    // elapsing turn instead.
    EXPECT_TRUE(Reserved().elapseTurn());
    // Each pass opens the event anew and overlays the table again. Without this the list would
    // gain a second entry for the same episode and the old scene number would stay in force.
    game->eventData->openEventList.clear();
    eng::AssetStore::instance().ClearOverlays();
  }
}

// Three departures with the same dragon, one after the other. The tutorial battle takes the turn
// to 1, and the count must still be 1 after the event battle and after PvP.
TEST_F(ResultSequenceTest, TheTutorialBattleReservesItsEpisodeAndEventAndPvPBattlesKeepTheTurn) {
  game->storyProgress = StoryProgress::PlayBattle;
  Param tutorial;
  tutorial._mstWrapper = Areana(1);
  const Seq::Leave first = Seq::LeaveScene(*game, tutorial);
  EXPECT_EQ(first.scene, SceneName::Areana);
  EXPECT_FALSE(first.banner);
  EXPECT_EQ(Reserved().episode(), MasterEnum::Episode::Episode_Areana2);
  EXPECT_EQ(dragon().contractTurn(), 1);

  // Past the tutorial, as otherwise its fixed episode could be reserved again in place of the
  // event's.
  game->storyProgress = StoryProgress::DoneTutorial;
  Param event;
  event._mstWrapper = EventBattle(1);
  const Seq::Leave second = Seq::LeaveScene(*game, event);
  // The event's own scene, with its after-battle episode and no turn elapsing.
  const SceneName eventScene = MasterData::Event::Select(event._mstWrapper->mstEventBattle()->event())->sceneName();
  // Guards the comparison below: if the event named no scene, a result that also gave none would
  // pass.
  ASSERT_NE(eventScene, SceneName::None);
  EXPECT_EQ(second.scene, eventScene);
  EXPECT_FALSE(second.banner);
  EXPECT_EQ(Reserved().sceneName(), eventScene);
  EXPECT_FALSE(Reserved().elapseTurn());
  EXPECT_EQ(dragon().contractTurn(), 1);

  // The match is left null on purpose, as PvP has no master row. The sequence has to decide by
  // _fromPvP before it touches the match.
  Param pvp;
  pvp._fromPvP = true;
  pvp._won = true;
  const Seq::Leave third = Seq::LeaveScene(*game, pvp);
  EXPECT_EQ(third.scene, SceneName::Areana);
  EXPECT_FALSE(third.banner);
  EXPECT_EQ(dragon().contractTurn(), 1);
  // Leaving fills in the arena's start parameters, so that it opens on the PvP mode screen and not
  // on its default one.
  EXPECT_TRUE(Areana::AreanaCtrlStartParam::instance()._backFromPvP);
  EXPECT_TRUE(Result::ResultCtrlStartParam::isLastResultWon());
}

TEST_F(ResultSequenceTest, TheRankUpPlaysTheNewRanksEffectAndGrantsTheMarkedMedalsInOrder) {
  using E = MasterEnum::Effect;
  // The rank is the new one, after the rise. Ranks 0 and 1 share the C effect, because nobody
  // rises into the lowest rank and 0 is treated like 1.
  const std::vector<std::pair<int32_t, E>> effects = {{0, E::DragonRankupC},  {1, E::DragonRankupC},
                                                      {2, E::DragonRankupB},  {5, E::DragonRankupSS},
                                                      {6, E::DragonRankupAC}, {7, E::DragonRankupGC}};
  for (const auto& [rank, effect] : effects) EXPECT_EQ(Seq::RankUpEffect(rank), effect) << rank;

  Param param;
  param._medalGetRankSS1 = true;
  param._medalGetRankSS12 = true;
  param._medalCompleteChampionship = true;
  param._medalChampionTurn30 = true;
  // The championship medal depends on the dragon: its race's category plus 100 is the medal's
  // number, so category 3 would give medal 103.
  const auto championship = static_cast<Medal>(dragon().raceData->category() + 100);
  // The comparison is of ordered lists: the medals must come in this sequence, with the
  // championship medal between the rank medals and the one for turn 30.
  EXPECT_EQ(Seq::RankUpMedals(*game, param),
            (std::vector<Medal>{Medal::Medal_RankSS1, Medal::Medal_RankSS12, championship, Medal::Medal_ChampTurn30}));
}

TEST_F(ResultSequenceTest, TheFoodLimitsShowOnlyWhenTheyChangeAndNeverAfterTheExArena) {
  const auto& limits = VarietyParam::instance().FoodConsumeLimits;
  ASSERT_GE(limits.size(), 2u);
  Param param;
  param._mstWrapper = Areana(1);
  const int32_t changing = 1;
  // The test needs a rank whose limits really differ from those below it. Should the table ever
  // make the first two equal, it stops here instead of blaming the function.
  ASSERT_TRUE(limits[0].IsDifferent(limits[1]));
  param._rankupRank = changing;
  const auto change = Seq::FoodLimitChange(param);
  ASSERT_TRUE(change.has_value());
  // The pair is old limits, then new ones: for rank 1 that is entry 0 and entry 1 of the table.
  EXPECT_EQ(change->first, limits[static_cast<size_t>(changing - 1)]);
  EXPECT_EQ(change->second, limits[static_cast<size_t>(changing)]);
  // Rank D compares its limits with themselves (the index below is clamped).
  param._rankupRank = 0;
  EXPECT_FALSE(Seq::FoodLimitChange(param).has_value());
  // Back to the rank that gave a change before, so the empty answer can come only from the kind of
  // battle.
  param._rankupRank = changing;
  param._mstWrapper = ExAreana(1);
  EXPECT_FALSE(Seq::FoodLimitChange(param).has_value());
}

}  // namespace
