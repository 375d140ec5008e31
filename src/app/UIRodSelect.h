#pragma once
// The paged picker of an owned rod in shop order (the PvP team's rod). The caller opens it with the
// team's rod and polls result() until it leaves None; on Decide it reads selectedRodData().
#include <cstdint>
#include <memory>
#include <vector>

#include "app/UIPagedPickerWindow.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "savedata/Inventory.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
}  // namespace eng
class UIVsRodItem;

class UIRodSelect : public UIPagedPickerWindow<UIRodSelect, UIVsRodItem> {
  ENG_COMPONENT(UIRodSelect)

 public:
  void Open(std::shared_ptr<Inventory::Rod> initialSelected);
  void Close();
  static int32_t ProductSortComp(const Inventory::Rod& a, const Inventory::Rod& b);

  const std::shared_ptr<Inventory::Rod>& selectedRodData() const { return _selectedRodData; }
  const std::vector<std::shared_ptr<Inventory::Rod>>& rods() const { return _rods; }

  void SetSelectedItem(UIVsRodItem* item);
  void OnClickDecide();

 protected:
  void OnCreated() override;

 private:
  eng::Routine CoOpen(std::shared_ptr<Inventory::Rod> initialSelected);
  void OnUpdateScrollItem(int32_t page, eng::GameObject* node) override;

  std::shared_ptr<Inventory::Rod> _selectedRodData;
  ButtonProxy _decideButton;
  std::vector<std::shared_ptr<Inventory::Rod>> _rods;
};
