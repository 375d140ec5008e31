/*
 * Holds the PvP state from PrepareState to CleanupState and links it with the saved game. The team
 * is loaded from the saved order, edited through UpdateMyDragons and turned into the uploaded
 * record by CreateMyPlayerData. Methods that need the state throw std::logic_error without it.
 */
#include "pvp/PvPSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "foundation/Utility.h"
#include "savedata/BreederData.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"

namespace PvP {

namespace {

GameData& Game() {
  const auto game = GameData::current();
  if (!game) throw std::logic_error("PvP without a game record");
  return *game;
}

}  // namespace

PvPSystem::Team PvPSystem::StateObject::MakeMyDragons() {
  const PvPMember& member = *Game().pvpMemberData;
  Team team(TeamSize);
  // Both lengths bound the loop. A saved order of {0, 5} gives the current dragon, the remembered
  // dragon of race 5 and an empty third place.
  for (size_t i = 0; i < team.size() && i < member.teamDragonRaceList.size(); ++i) {
    const int32_t race = member.teamDragonRaceList[i];
    team[i] = race == 0 ? PvPMember::DragonInfo::CreateByCurrentDragon()
                        : member.Get(static_cast<MasterEnum::DragonRace>(race));
  }
  return team;
}

std::shared_ptr<NetBattlePlayerData> PvPSystem::StateObject::CreateMyPlayerData() const {
  const GameData& game = Game();
  auto record = std::make_shared<NetBattlePlayerData>();
  record->appVer = Utility::ConvertVersionAtoI(eng::Application::version());
  const bool girl = game.breederData->sex == Sex::Female;
  record->person = static_cast<MasterEnum::Person>(girl ? 2 : 1);
  // A rod list that shrank since the team was saved falls back to the first rod.
  record->rod = game.inventory->GetRod(game.pvpMemberData->rodIndex);
  if (!record->rod) record->rod = game.inventory->GetRod(0);
  record->accessories = girl ? game.breederData->girlEquipAcces : game.breederData->boyEquipAcces;
  record->dragons = myDragons;
  return record;
}

void PvPSystem::PrepareState() {
  // The new state is completed before it replaces the old one, so a throw while the team is loaded
  // leaves the old state in place.
  auto state = std::make_shared<StateObject>();
  state->myDragons = StateObject::MakeMyDragons();
  _state = std::move(state);
}

void PvPSystem::CleanupState() {
  _state.reset();
}

void PvPSystem::SetMatchType(MatchType type) {
  if (!_state) throw std::logic_error("SetMatchType without a PvP state");
  _state->matchType = type;
}

PvPSystem::Team PvPSystem::MakeMyDragonsArray() const {
  if (!_state) throw std::logic_error("MakeMyDragonsArray without a PvP state");
  return _state->myDragons;
}

void PvPSystem::UpdateMyDragons(const Team& team, const std::shared_ptr<Inventory::Rod>& rod) {
  if (!_state) throw std::logic_error("UpdateMyDragons without a PvP state");
  GameData& game = Game();
  _state->myDragons = team;
  game.pvpMemberData->UpdateTeamDragonList(team);
  const auto& rods = game.inventory->_rodList;
  // The search compares pointers, so the rod must be the inventory's own object; an equal copy is
  // not found and saves -1. CreateMyPlayerData uses the first rod when the saved index yields
  // none.
  const auto at = std::find(rods.begin(), rods.end(), rod);
  game.pvpMemberData->rodIndex = at == rods.end() ? -1 : static_cast<int32_t>(at - rods.begin());
  eng::Log::Info("UpdateMyDragons: pvpMemberData.rodIndex = " + std::to_string(game.pvpMemberData->rodIndex));
  GameData::Save();
}

}  // namespace PvP
