// The PvP state of a visit: the team built from the saved order, kept in order without its gaps, and
// the current dragon's place following whichever dragon is current.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "pvp/PvPSystem.h"
#include "savedata/SampleGameFixture.h"

namespace {

using MasterEnum::DragonRace;

class PvPSystemTest : public SampleGameFixture {
 protected:
  void SetUp() override {
    SampleGameFixture::SetUp();
    pvp = eng::GameObject::Create("PvP")->AddComponent<PvP::PvPSystem>();
  }
  // Gives the stored entry itself. Shared pointers compare by address, so the team checks below
  // ask for the same objects and not for equal copies.
  std::shared_ptr<PvPMember::DragonInfo> Member(int race) const {
    return game->pvpMemberData->Get(static_cast<DragonRace>(race));
  }
  PvP::PvPSystem* pvp = nullptr;
};

// The saved list drops the gap, while the team on screen keeps it until the state is built again:
// {201, empty, 101} is saved as {201, 101} and comes back as {201, 101, empty}.
TEST_F(PvPSystemTest, AGapInTheTeamIsClosedWhenSavedAndTheLastPlaceComesBackEmpty) {
  pvp->PrepareState();
  EXPECT_EQ(pvp->state()->myDragons, PvP::PvPSystem::Team(3));  // nothing saved yet
  const auto rod = inventory->_rodList.back();
  pvp->UpdateMyDragons({Member(201), nullptr, Member(101)}, rod);
  EXPECT_EQ(game->pvpMemberData->teamDragonRaceList, (std::vector<int32_t>{201, 101}));
  EXPECT_EQ(game->pvpMemberData->rodIndex, inventory->RodNum() - 1);
  EXPECT_EQ(pvp->state()->myDragons, (PvP::PvPSystem::Team{Member(201), nullptr, Member(101)}));

  // Throws the state away, so the next PrepareState has to build the team from the saved list
  // alone.
  pvp->CleanupState();
  EXPECT_EQ(pvp->state(), nullptr);
  pvp->PrepareState();
  EXPECT_EQ(pvp->state()->myDragons, (PvP::PvPSystem::Team{Member(201), Member(101), nullptr}));
  // Only the rod's index was saved, so this shows that the index leads back to the same rod.
  EXPECT_EQ(pvp->state()->CreateMyPlayerData()->rod, rod);
}

TEST_F(PvPSystemTest, TheCurrentDragonsPlaceShowsWhicheverDragonIsCurrent) {
  game->currentDragon = DragonData::Create(static_cast<DragonRace>(102), true);
  pvp->PrepareState();
  pvp->UpdateMyDragons({PvPMember::DragonInfo::CreateByCurrentDragon(), Member(301), nullptr}, nullptr);
  // The current dragon is saved as 0 and not as its race 102. That is why the place can follow a
  // later change of dragon.
  EXPECT_EQ(game->pvpMemberData->teamDragonRaceList, (std::vector<int32_t>{0, 301}));

  game->currentDragon = DragonData::Create(static_cast<DragonRace>(201), true);  // a new contract
  game->pvpMemberData->teamDragonRaceList.push_back(999);                        // a race without a remembered dragon
  pvp->PrepareState();
  const auto& team = pvp->state()->myDragons;
  ASSERT_EQ(team.size(), 3u);
  ASSERT_NE(team[0], nullptr);
  // Compares the dragon behind the entry: place 0 now shows the new dragon of race 201.
  EXPECT_EQ(team[0]->data, game->currentDragon);
  EXPECT_EQ(team[1], Member(301));
  // Race 999 has no entry, so its place stays empty and the team still has three places.
  EXPECT_EQ(team[2], nullptr);
  EXPECT_EQ(pvp->state()->quickMatchTargetUid, 0);
}

TEST_F(PvPSystemTest, ThePlayersRecordTakesTheBreedersLookAndTheVersion) {
  eng::Application::SetVersion("2.0");
  game->breederData->sex = Sex::Female;
  game->breederData->girlEquipAcces = {static_cast<MasterEnum::Accessory>(4), {}, {}};
  pvp->PrepareState();
  // An index beyond the rods the player owns must not break the record; the first rod is used
  // instead.
  game->pvpMemberData->rodIndex = 99;  // rods lost since the team was saved
  const auto record = pvp->state()->CreateMyPlayerData();
  EXPECT_EQ(record->appVer, 2000);
  // The breeder's sex decides both the person number, 2 for this female breeder, and which set of
  // accessories goes into the record.
  EXPECT_EQ(record->person, static_cast<MasterEnum::Person>(2));
  EXPECT_EQ(record->accessories, game->breederData->girlEquipAcces);
  EXPECT_EQ(record->rod, inventory->GetRod(0));
  EXPECT_EQ(record->dragons, pvp->state()->myDragons);
}

}  // namespace
