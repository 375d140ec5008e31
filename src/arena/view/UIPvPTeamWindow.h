#pragma once
// The team window the PvP team and matching screens share: three places with their cursor, the
// Detail button for the selected place, and the team rod with its own cursor.
#include <array>
#include <cstdint>
#include <memory>

#include "arena/view/UIPvPDragonItem.h"
#include "engine/core/Delegate.h"
#include "pvp/PvPSystem.h"
#include "savedata/Inventory.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class Image;
class Transform;
}  // namespace eng

namespace Areana {

class UIPvPTeamWindow {
 public:
  // Binds the places, the Detail button and the rod below the window node.
  void Initialize(eng::Transform* win, eng::Delegate<void(UIPvPDragonItem*)> onClickItem,
                  eng::Delegate<void()> onClickDetail, eng::Delegate<void()> onClickRod);
  // Shows the entry in its place; Detail follows it when the place is selected.
  void SetDragon(const std::shared_ptr<PvPMember::DragonInfo>& entry, int32_t slot);
  // Moves the place cursor (none: Detail off); selecting a place hides the rod cursor.
  void SetSelectedItem(UIPvPDragonItem* item, bool hasEntry);
  // The rod's cursor instead of a place's, with Detail hidden.
  void SelectRod();
  void SetRod(const std::shared_ptr<Inventory::Rod>& rod);
  void SetRodCursor(bool shown);
  bool IsRodCursor() const;

  int32_t selectedItem() const { return _selectedItem; }

 private:
  ButtonProxy _detailButton;
  std::array<UIPvPDragonItem, PvP::PvPSystem::StateObject::TeamSize> _items{};
  int32_t _selectedItem = -1;
  eng::Image* _rodImage = nullptr;
  eng::GameObject* _rodCursor = nullptr;
};

}  // namespace Areana
