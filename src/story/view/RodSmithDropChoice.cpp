/*
 * Keeps the number of ultimate rods within the limit when a new one arrives. While there is room
 * CoAddNewRod just adds it; otherwise the picker's index is read by ApplyDrop against the very
 * list that MakeDropList built, so that list must not change in between.
 */
#include "story/view/RodSmithDropChoice.h"

#include <algorithm>

#include "app/UIDropRodSelect.h"
#include "engine/core/Waits.h"
#include "foundation/AppConst.h"
#include "masterdata/Rod.h"
#include "savedata/BreederData.h"
#include "savedata/GameData.h"

std::vector<std::shared_ptr<Inventory::Rod>> RodSmithDropChoice::MakeDropList(
    const std::shared_ptr<Inventory::Rod>& newRod) {
  std::vector<std::shared_ptr<Inventory::Rod>> list{newRod};
  auto game = GameData::current();
  if (game == nullptr || game->inventory == nullptr) return list;
  for (const auto& rod : game->inventory->_rodList) {
    if (rod != nullptr && MasterData::Rod::IsUltimateRod(rod->ID)) list.push_back(rod);
  }
  return list;
}

void RodSmithDropChoice::ApplyDrop(const std::vector<std::shared_ptr<Inventory::Rod>>& list, int32_t selectedIndex) {
  auto game = GameData::current();
  if (game == nullptr || game->inventory == nullptr || list.empty()) return;
  // Index 0 is the new rod itself, so the inventory stays as it is, as with an index outside the
  // list. With {new, A, B}, index 2 replaces B.
  if (selectedIndex <= 0 || selectedIndex >= static_cast<int32_t>(list.size())) return;
  const std::shared_ptr<Inventory::Rod>& dropped = list[static_cast<size_t>(selectedIndex)];
  auto& rods = game->inventory->_rodList;
  // Compares pointers, not IDs, so of two rods of the same kind the chosen one goes.
  const auto it = std::find(rods.begin(), rods.end(), dropped);
  if (it == rods.end()) return;
  *it = list.front();
  // `dropped` refers into the list, not the inventory, so it still names the old rod after the
  // overwrite.
  if (game->breederData != nullptr && game->breederData->equipRod == dropped) game->breederData->EquipRod(list.front());
}

eng::Routine RodSmithDropChoice::CoAddNewRod(std::shared_ptr<Inventory::Rod> newRod) {
  auto game = GameData::current();
  if (game == nullptr || game->inventory == nullptr || newRod == nullptr) co_return;
  if (game->inventory->GetUltimateRodNum() < AppConst::UltimateRodNumLimit) {
    game->inventory->AddRod(newRod);
    GameData::Save();
    co_return;
  }
  UIDropRodSelect* picker = UIDropRodSelect::instance();
  if (picker == nullptr) co_return;
  const std::vector<std::shared_ptr<Inventory::Rod>> list = MakeDropList(newRod);
  picker->Open(list);
  while (picker->result() != UIDropRodSelect::Result::Decide) co_await eng::NextFrame();
  ApplyDrop(list, picker->selectedIndex());
  GameData::Save();
}
