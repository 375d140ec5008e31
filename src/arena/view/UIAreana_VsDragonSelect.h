#pragma once
// The PvP team screen: three team places and the team rod, each changed through the shared pickers,
// a place's dragon looked at in the status window, and the own PvP standing on the navigator. Decide
// (only with a full team) leads to the quick-match or the matching screen; every way out keeps and
// saves the team, an incomplete one too.
#include <array>
#include <cstdint>
#include <memory>

#include "app/UILayer.h"
#include "arena/view/UIPvPDragonItem.h"
#include "engine/core/Routine.h"
#include "pvp/PvPSystem.h"
#include "savedata/Inventory.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class Image;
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
  void SetRodCursor(bool shown);
  bool IsRodCursor() const;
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
  int32_t selectedItem() const { return _selectedItem; }

 private:
  eng::Routine CoClickDetail();
  eng::Routine CoClickChange(bool rod);
  void Reopen();

  PvP::PvPSystem::Team _selectedDragons = PvP::PvPSystem::Team(PvP::PvPSystem::StateObject::TeamSize);
  std::shared_ptr<Inventory::Rod> _selectedRod;
  UIAnimator* _uiAnimator = nullptr;
  ButtonProxy _decideButton;
  ButtonProxy _detailButton;
  ButtonProxy _changeButton;
  std::array<UIDragonItem, PvP::PvPSystem::StateObject::TeamSize> _uiItemList{};
  int32_t _selectedItem = -1;
  eng::Image* _rodImage = nullptr;
  eng::GameObject* _rodCursor = nullptr;
};

}  // namespace Areana
