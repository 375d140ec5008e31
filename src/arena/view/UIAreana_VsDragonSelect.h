#pragma once
// The PvP team screen: three team places and the team rod, each changed through the shared pickers,
// a place's dragon looked at in the status window, and the own PvP standing on the navigator. Decide
// (only with a full team) leads to the quick-match or the matching screen; every way out keeps and
// saves the team, an incomplete one too.
#include <cstdint>
#include <memory>

#include "app/UILayer.h"
#include "arena/view/UIPvPTeamWindow.h"
#include "engine/core/Routine.h"
#include "pvp/PvPSystem.h"
#include "savedata/Inventory.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
}  // namespace eng
class UIAnimator;

namespace Areana {

class UIAreana_VsDragonSelect : public UILayer {
 public:
  using UIDragonItem = UIPvPDragonItem;

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

  void SetDragon(const std::shared_ptr<PvPMember::DragonInfo>& entry, int32_t slot);
  void SetSelectedItem(UIDragonItem* item);
  void SetSelectedRod(const std::shared_ptr<Inventory::Rod>& rod);
  bool IsFullySelected() const;
  void SetPvPInfoMessage();
  void SetInfoMessage(const std::string& text);
  void OnClickDecide();
  void OnClickDetail();
  void OnClickChange();
  void OnClickRod();
  void OnClickClose();

  const PvP::PvPSystem::Team& selectedDragons() const { return _selectedDragons; }
  const std::shared_ptr<Inventory::Rod>& selectedRod() const { return _selectedRod; }
  int32_t selectedItem() const { return _team.selectedItem(); }

 private:
  eng::Routine CoClickDetail();
  eng::Routine CoClickChange(bool rod);
  void Reopen();

  PvP::PvPSystem::Team _selectedDragons = PvP::PvPSystem::Team(PvP::PvPSystem::StateObject::TeamSize);
  std::shared_ptr<Inventory::Rod> _selectedRod;
  UIAnimator* _uiAnimator = nullptr;
  ButtonProxy _decideButton;
  ButtonProxy _changeButton;
  UIPvPTeamWindow _team;
};

}  // namespace Areana
