// What a finished battle earns, per kind of match: counts, rewards, growth, the level-up draws, rank
// steps, the championship and ex-arena openings and the medal flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "arena/AreanaMatchMasterWrapper.h"
#include "arena/AreanaStartParam.h"
#include "arena/ChampionMatchMasterWrapper.h"
#include "arena/ExAreanaMatchMasterWrapper.h"
#include "arena/ResultDetermination.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "masterdata/ChampionShip.h"
#include "pvp/PvPSystem.h"
#include "savedata/ChampionshipData.h"
#include "savedata/ExAreanaData.h"
#include "savedata/PvPData.h"
#include "savedata/PvPMember.h"
#include "savedata/RecordData.h"
#include "savedata/SampleGameFixture.h"
#include "savedata/TableOverlay.h"

namespace {

using Param = Result::ResultCtrlStartParam;

constexpr uint32_t kYes = 0;           // a rate check that passes
constexpr uint32_t kNo = 0xFFFFFFFFu;  // a rate check that fails
// A fraction check drawing about x from [0, 0.999].
uint32_t V(float x) {
  // The fraction sits in the upper 24 bits of a generator word: x is scaled so that 0.999 becomes
  // 16777215, the largest 24-bit value, and the shift by 8 moves it into place. For x = 0.04 that
  // is about 671,760 before the shift. An x above 0.999 would no longer fit.
  return static_cast<uint32_t>(x / 0.999f * 16777215.0f) << 8;
}

// The record and dragon a case sets up and checks.
struct World {
  GameData& game;
  DragonData& dragon;
};

void ClearAreanaBattles(GameData& game, const std::vector<int>& ids) {
  // Sets the flag directly, with no rewards and no rank steps, so the match under test is the one
  // that completes the rank.
  for (int id : ids) game.areanaData->GetOrAddBattle(static_cast<MasterEnum::Areana>(id))->cleared = true;
}
void OpenAreana(World& w, AreanaRank rank) {
  // Opens the rank entry and puts the dragon at that same rank, the state a dragon is in after
  // stepping up to it.
  w.game.areanaData->RankAt(static_cast<int32_t>(rank))->opened = true;
  w.dragon.rank = static_cast<int32_t>(rank);
}
bool AreanaRankIs(const World& w, AreanaRank rank, bool opened, bool complete) {
  const auto entry = w.game.areanaData->RankAt(static_cast<int32_t>(rank));
  return entry->opened == opened && entry->complete == complete;
}

class ResultDeterminationTest : public SampleGameFixture {
 protected:
  void SetUp() override {
    SampleGameFixture::SetUp();
    // Ex-arena battles 5 and 6 make up rank SS.
    OverlayTable<MasterData::ExAreana>([](nlohmann::json& rows) {
      for (auto& row : rows)
        if (row["id_"] == 5 || row["id_"] == 6) row["rank_"] = 5;
    });
    game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
    dragon = game->currentDragon;
    // One special, and below it one ability with the other slots at 0, leave one thing of each
    // kind to level up. The results can then be told in advance: 111 becomes 112 and 11 becomes
    // 12.
    dragon->specials->Set({static_cast<MasterEnum::Special>(111)});
    for (size_t i = 0; i < dragon->abilities.size(); ++i)
      dragon->abilities[i]->Change(static_cast<MasterEnum::Ability>(i == 0 ? 11 : 0), false);
    // Reset after the overlay, so that whatever this reads from the table sees the changed ranks.
    game->exAreanaData->Initialize();
  }
  void TearDown() override {
    // The generator is shared static state, so words left over from a case that ended early are
    // dropped here.
    eng::Random::Script({});
    eng::AssetStore::instance().ClearOverlays();
    SampleGameFixture::TearDown();
  }

  static std::shared_ptr<Result::MatchMasterWrapper> Areana(int id) {
    return std::make_shared<Result::AreanaMatchMasterWrapper>(
        *MasterData::Areana::Select(static_cast<MasterEnum::Areana>(id)));
  }
  static std::shared_ptr<Result::MatchMasterWrapper> Champion(int id) {
    return std::make_shared<Result::ChampionMatchMasterWrapper>(
        *MasterData::ChampionShip::Select(static_cast<MasterEnum::ChampionShip>(id)));
  }
  static std::shared_ptr<Result::MatchMasterWrapper> ExAreana(int id) {
    return std::make_shared<Result::ExAreanaMatchMasterWrapper>(
        *MasterData::ExAreana::Select(static_cast<MasterEnum::ExAreana>(id)));
  }
  void ClearAreana(std::vector<int> ids) { ClearAreanaBattles(*game, ids); }
  // Runs one battle through ResultDetermination and hands back the filled parameter. The words are
  // scripted right before the call, in the order they are drawn: the special check, a pick if it
  // passed, the ability check, a pick if that passed. An empty list leaves the draws to the
  // generator's own state. A test that wants to look at the match afterwards keeps its own shared
  // pointer.
  Param Determine(std::shared_ptr<Result::MatchMasterWrapper> match, bool won, std::vector<uint32_t> steps) {
    Param param;
    param._mstWrapper = std::move(match);
    param._won = won;
    eng::Random::Script(std::move(steps));
    Result::ResultDetermination::Determine(param);
    return param;
  }
  std::shared_ptr<DragonData> dragon;
};

TEST_F(ResultDeterminationTest, ALostArenaBattleCountsGrowsAndDrawsButPaysNothing) {
  const int64_t money = game->GetMoney();
  const auto match = Areana(1);
  // Both checks pass and each is followed by its pick. Losing does not stop the level-ups; it
  // keeps the win counts at 0, the battle uncleared and the money as it was.
  const Param p = Determine(match, false, {kYes, 0, kYes, 0});
  EXPECT_EQ(dragon->battleResult->totalBattle, 1);
  EXPECT_EQ(dragon->battleResult->totalWin, 0);
  EXPECT_EQ(game->recordData->winNum, 0);
  EXPECT_FALSE(p._firstClear);
  EXPECT_FALSE(match->IsCleared());
  EXPECT_EQ(game->GetMoney(), money);

  const auto grow = dragon->GetGrowStatusValues();
  const auto adjust = match->GetAdjustValues();
  ASSERT_TRUE(Result::ResultCtrlStartParam::growStatusValues().has_value());
  // The growth is read from static state, not from p. The cast cuts off the fraction, so a growth
  // of 3 with an adjust value of 0.5 counts as 1.
  for (size_t i = 0; i < 6; ++i)
    EXPECT_EQ((*Result::ResultCtrlStartParam::growStatusValues())[i], static_cast<int32_t>(grow[i] * adjust[i])) << i;

  EXPECT_EQ(p._levelupSpecial, static_cast<MasterEnum::Special>(112));
  EXPECT_EQ(dragon->specials->Item(0), static_cast<MasterEnum::Special>(112));
  EXPECT_EQ(p._levelupAbility, static_cast<MasterEnum::Ability>(12));
  EXPECT_EQ(dragon->abilities[0]->ID(), static_cast<MasterEnum::Ability>(12));
  // Nothing may be left: a spare word would mean that a check or a pick was skipped.
  EXPECT_EQ(eng::Random::scriptedLeft(), 0u);
}

TEST_F(ResultDeterminationTest, TheLevelUpChecksAddTheMatchRateToTheBreedersAndDrawFromTheSharedGenerator) {
  // Arena battle 1 adds 0.05 to a breeder without skills; its draws come from the shared generator as it
  // stands.
  struct Case {
    const char* name;
    uint32_t specialCheck;
    uint32_t abilityCheck;
    int special;
    int ability;
  };
  // With a rate of 0.05, draws of 0.04 and 0.01 pass and 0.06 fails. A 0 in the last two columns
  // means no level-up.
  const Case cases[] = {
      {"both below the rate", V(0.04f), V(0.04f), 112, 12},
      {"both above the rate", V(0.06f), V(0.06f), 0, 0},
      {"only the ability", V(0.06f), V(0.01f), 0, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case may have raised these to 112 and 12, so both are set back first.
    dragon->specials->Set({static_cast<MasterEnum::Special>(111)});
    dragon->abilities[0]->Change(static_cast<MasterEnum::Ability>(11), false);
    // A pick word is added after a passed check alone, so the first case scripts four words, the
    // second two and the third three. A pick word after a failed check would be read as the
    // ability check.
    std::vector<uint32_t> steps{c.specialCheck};
    if (c.special != 0) steps.push_back(0);
    steps.push_back(c.abilityCheck);
    if (c.ability != 0) steps.push_back(0);
    const Param p = Determine(Areana(1), true, steps);
    EXPECT_EQ(p._levelupSpecial, static_cast<MasterEnum::Special>(c.special));
    EXPECT_EQ(p._levelupAbility, static_cast<MasterEnum::Ability>(c.ability));
    EXPECT_EQ(eng::Random::scriptedLeft(), 0u);
  }

  // A seeded generator draws the same level-ups again.
  std::vector<std::pair<MasterEnum::Special, MasterEnum::Ability>> drawn;
  // Both runs start from the same dragon and the same seed. Within a run the level-ups stay, so a
  // later draw depends on the earlier ones; putting the dragon back between runs is what makes the
  // two lists comparable.
  for (int run = 0; run < 2; ++run) {
    dragon->specials->Set({static_cast<MasterEnum::Special>(111)});
    dragon->abilities[0]->Change(static_cast<MasterEnum::Ability>(11), false);
    eng::Random::InitState(7);
    std::vector<std::pair<MasterEnum::Special, MasterEnum::Ability>> runDraws;
    for (int i = 0; i < 40; ++i) {
      const Param p = Determine(Areana(1), false, {});
      runDraws.emplace_back(p._levelupSpecial, p._levelupAbility);
    }
    if (run == 0)
      drawn = runDraws;
    else
      EXPECT_EQ(runDraws, drawn);
  }
  // Two lists of forty empty results would be equal as well, so at least one level-up has to be
  // there.
  EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const auto& d) {
    return d.first != MasterEnum::Special::None || d.second != MasterEnum::Ability::None;
  }));
}

// One row of the rank test. The match is a function and not a ready object because it must be
// created after the case's own SetUp, which lays the table overlay down again.
struct RankCase {
  const char* name;
  std::function<void(World&)> setUp;
  std::function<std::shared_ptr<Result::MatchMasterWrapper>()> match;
  std::function<void(World&, const Param&)> check;
};

TEST_F(ResultDeterminationTest, RankProgressPerKindOfMatch) {
  const RankCase cases[] = {
      {"the last battle of rank B, cleared for the first time, opens A",
       [](World& t) {
         OpenAreana(t, AreanaRank::B);
         ClearAreanaBattles(t.game, {6, 7});
       },
       [] { return Areana(8); },
       [](World& t, const Param& p) {
         EXPECT_TRUE(p._firstClear);
         EXPECT_TRUE(AreanaRankIs(t, AreanaRank::B, true, true));
         EXPECT_TRUE(AreanaRankIs(t, AreanaRank::A, true, false));
         EXPECT_TRUE(t.game.areanaData->newOpened);
         EXPECT_EQ(t.dragon.rank, static_cast<int32_t>(AreanaRank::A));
         EXPECT_TRUE(p._rankup);
         EXPECT_EQ(p._rankupRank, static_cast<int32_t>(AreanaRank::A));
         // The highest rank is the last one completed, B, while the dragon itself already stands
         // at A.
         EXPECT_EQ(t.game.GetHighestRank(t.dragon.race), AreanaRank::B);
       }},
      {"a later win of that battle opens nothing",
       [](World& t) {
         OpenAreana(t, AreanaRank::A);
         ClearAreanaBattles(t.game, {6, 7, 8});
       },
       [] { return Areana(8); },
       [](World& t, const Param& p) {
         EXPECT_FALSE(p._firstClear);
         EXPECT_FALSE(p._rankup);
         EXPECT_EQ(t.dragon.rank, static_cast<int32_t>(AreanaRank::A));
       }},
      {"the first clear of the last SS battle: SS medal, then the championship opens",
       [](World& t) {
         OpenAreana(t, AreanaRank::SS);
         ClearAreanaBattles(t.game, {15});
       },
       [] { return Areana(16); },
       [](World& t, const Param& p) {
         EXPECT_TRUE(AreanaRankIs(t, AreanaRank::SS, true, true));
         EXPECT_EQ(t.game.GetHighestRank(t.dragon.race), AreanaRank::SS);
         // SS completed by this one race is enough for the first medal but not for the other two.
         EXPECT_TRUE(p._medalGetRankSS1);
         EXPECT_FALSE(p._medalGetRankSS5);
         EXPECT_FALSE(p._medalGetRankSSAll);
         const auto category = t.game.championshipData->GetCategory(MasterEnum::DragonRaceCategory(1));
         EXPECT_TRUE(category->opened);
         EXPECT_TRUE(t.game.championshipData->newOpened);
         EXPECT_TRUE(p._rankup);
         // The rank goes on from SS to AC in the same call, and the opening is also left in the
         // arena's shared start parameter.
         EXPECT_EQ(t.dragon.rank, static_cast<int32_t>(AreanaRank::AC));
         EXPECT_EQ(p._rankupRank, static_cast<int32_t>(AreanaRank::AC));
         EXPECT_TRUE(Areana::AreanaCtrlStartParam::instance()._unlockChampionship);
       }},
      {"a dragon at AC completing a rank keeps its rank, with no rank-up and no medal",
       [](World& t) {
         t.dragon.rank = static_cast<int32_t>(AreanaRank::AC);
         ClearAreanaBattles(t.game, {1});
       },
       [] { return Areana(2); },
       [](World& t, const Param& p) {
         EXPECT_TRUE(p._firstClear);
         // Battles 1 and 2 make up rank D and both are now cleared, yet the entry is not marked
         // complete: a dragon at AC takes no arena rank step here.
         EXPECT_TRUE(AreanaRankIs(t, AreanaRank::D, true, false));
         EXPECT_FALSE(p._rankup);
         EXPECT_FALSE(p._medalGetRankSS1);
         EXPECT_EQ(t.dragon.rank, static_cast<int32_t>(AreanaRank::AC));
       }},
      {"the last ex-arena C battle opens B",
       [](World& t) {
         t.game.exAreanaData->SetOpen(ExAreanaRank::C);
         t.game.exAreanaData->GetOrAddBattle(static_cast<MasterEnum::ExAreana>(1))->cleared = true;
       },
       [] { return ExAreana(2); },
       [](World& t, const Param& p) {
         const auto& ex = *t.game.exAreanaData;
         EXPECT_TRUE(ex.RankAt(1)->complete);
         EXPECT_TRUE(ex.RankAt(2)->opened);
         EXPECT_TRUE(ex.newOpened);
         EXPECT_TRUE(p._rankup);
         EXPECT_EQ(p._rankupRank, static_cast<int32_t>(ExAreanaRank::B));
         // A second wrapper over the same battle gives the same item, since the drawn index is
         // kept in the game record and not in the wrapper.
         EXPECT_EQ(p._exAreanaRewardItem, ExAreana(2)->firstRwdItem());
       }},
      {"the first clear of the last ex-arena SS battle starts the ex-arena over without a rank-up",
       [](World& t) {
         t.game.exAreanaData->SetOpen(ExAreanaRank::SS);
         t.game.exAreanaData->GetOrAddBattle(static_cast<MasterEnum::ExAreana>(5))->cleared = true;
       },
       [] { return ExAreana(6); },
       [](World& t, const Param& p) {
         // Completing SS puts the ex-arena back to its start with D open, so battle 5 and the SS
         // entry read as untouched even though this win was a first clear.
         EXPECT_TRUE(p._firstClear);
         EXPECT_FALSE(p._rankup);
         auto& ex = *t.game.exAreanaData;
         EXPECT_TRUE(ex.IsOpened(ExAreanaRank::D));
         EXPECT_FALSE(ex.IsOpened(ExAreanaRank::SS));
         EXPECT_FALSE(ex.RankAt(5)->complete);
         EXPECT_FALSE(ex.IsBattleCleared(static_cast<MasterEnum::ExAreana>(5)));
       }},
  };
  for (const RankCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Calling the pair by hand gives the case a fresh game. This order stays balanced with the
    // SetUp before the test and the TearDown after it. The World below holds references, so it
    // must be built after SetUp has made the new objects.
    TearDown();
    SetUp();
    World w{*game, *dragon};
    c.setUp(w);
    // Two failing checks use up the draws without a level-up, so the case sees its rank changes
    // alone.
    const Param p = Determine(c.match(), true, {kNo, kNo});
    c.check(w, p);
  }
}

TEST_F(ResultDeterminationTest, CompletingAChampionshipRanksTheDragonGCAndOpensTheExArena) {
  struct Case {
    int32_t turn;
    int32_t championTurnBefore;
    int32_t championTurnAfter;
    bool medal;
  };
  // The record keeps the lowest turn, and a 0 counts as no record yet: 31 over 0 gives 31, 31 over
  // 25 stays 25, 29 over 40 gives 29. The medal goes by the record after the update and needs 30
  // or less, so the third case earns it although this run took 31.
  const Case cases[] = {{31, 0, 31, false}, {30, 0, 30, true}, {31, 25, 25, true}, {29, 40, 29, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn);
    TearDown();
    SetUp();
    ClearAreana({15, 16});
    dragon->rank = static_cast<int32_t>(AreanaRank::AC);
    dragon->__contractTurn = static_cast<int8_t>(c.turn);
    game->recordData->championTurn = c.championTurnBefore;
    const auto category = game->championshipData->GetCategory(MasterEnum::DragonRaceCategory(1));
    category->opened = true;
    game->championshipData->GetOrAddBattle(static_cast<MasterEnum::ChampionShip>(1))->cleared = true;

    const Param p = Determine(Champion(2), true, {kNo, kNo});
    EXPECT_TRUE(category->complete);
    EXPECT_TRUE(category->everCompleteStat);
    EXPECT_TRUE(p._rankup);
    EXPECT_EQ(dragon->rank, static_cast<int32_t>(AreanaRank::GC));
    EXPECT_EQ(p._rankupRank, static_cast<int32_t>(AreanaRank::GC));
    EXPECT_TRUE(p._medalCompleteChampionship);
    EXPECT_EQ(game->recordData->championTurn, c.championTurnAfter);
    EXPECT_EQ(p._medalChampionTurn30, c.medal);
    EXPECT_TRUE(game->exAreanaData->IsOpened(ExAreanaRank::D));
    EXPECT_TRUE(Areana::AreanaCtrlStartParam::instance()._unlockExAreana);
  }
}

TEST_F(ResultDeterminationTest, ARankMatchCountsOnEachTeamEntryOnceAndSavesTheMark) {
  auto* pvp = eng::GameObject::Create("PvP")->AddComponent<PvP::PvPSystem>();
  pvp->PrepareState();
  auto& team = pvp->state()->myDragons;
  for (auto& entry : team) {
    entry = std::make_shared<PvPMember::DragonInfo>();
    entry->data = DragonData::Create(static_cast<MasterEnum::DragonRace>(201), true);
  }
  // The third entry starts with four battles, to be raised to 5. The others are left as
  // constructed and must have a result of their own afterwards.
  team[2]->battleResult = std::make_shared<DragonData::BattleResult>();
  team[2]->battleResult->totalBattle = 4;
  // Three entries count a win each, so 997 becomes 1000, just enough for the medal.
  game->recordData->winNum = 997;
  Param param;
  param._won = true;
  param._fromPvP = true;
  Result::ResultDetermination::Determine(param);
  for (const auto& entry : team) {
    ASSERT_NE(entry->battleResult, nullptr);
    EXPECT_EQ(entry->battleResult->totalWin, 1);
  }
  EXPECT_EQ(team[0]->battleResult->totalBattle, 1);
  EXPECT_EQ(team[2]->battleResult->totalBattle, 5);
  EXPECT_EQ(game->recordData->winNum, 1000);
  EXPECT_TRUE(param._medalTotalWin1000);
  EXPECT_EQ(dragon->battleResult->totalBattle, 0);  // the current dragon's own record is not the team's
  // This mark keeps the match from being counted twice, and the second call below runs into it.
  EXPECT_TRUE(game->pvpData->isSavedBattleResult);
  EXPECT_FALSE(Result::ResultCtrlStartParam::growStatusValues().has_value());
  EXPECT_FALSE(param._rankup);

  // The same match entered again counts nothing; a loss counts a battle only.
  Result::ResultDetermination::Determine(param);
  EXPECT_EQ(team[0]->battleResult->totalBattle, 1);
  EXPECT_EQ(game->recordData->winNum, 1000);
  // Taking the mark off by hand lets the next call count as a new match.
  game->pvpData->isSavedBattleResult = false;
  param._won = false;
  Result::ResultDetermination::Determine(param);
  EXPECT_EQ(team[0]->battleResult->totalBattle, 2);
  EXPECT_EQ(team[0]->battleResult->totalWin, 1);
  EXPECT_EQ(game->recordData->winNum, 1000);

  // Without the team nothing is counted and the mark stays as it was.
  pvp->CleanupState();
  game->pvpData->isSavedBattleResult = false;
  Result::ResultDetermination::Determine(param);
  EXPECT_FALSE(game->pvpData->isSavedBattleResult);
}

}  // namespace
