#pragma once
// The choice of the rod to give up when one rod too many would be held: the new rod first, then the
// rods the caller lists. A confirmation shows the chosen rod's effects; there is no cancel. The caller
// polls result() until Decide and reads selectedIndex() (0: the new rod is given up).
#include <cstdint>
#include <memory>
#include <vector>

#include "app/UIPickerWindow.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "savedata/Inventory.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
namespace MasterData {
class Rod;
}

class UIDropRodSelect : public UIPickerWindow<UIDropRodSelect> {
  ENG_COMPONENT(UIDropRodSelect)

 public:
  class UIItem {
   public:
    explicit UIItem(eng::GameObject* root);
    eng::GameObject* _root = nullptr;
    eng::Image* _icon = nullptr;
    eng::GameObject* _cursor = nullptr;
    eng::GameObject* _newMark = nullptr;
    eng::Text* _newMarkText = nullptr;
    ButtonProxy _button;
  };

  void Open(std::vector<std::shared_ptr<Inventory::Rod>> rodList);
  void Close();
  // -1 clears the selection.
  void SetSelectedIndex(int32_t index);
  void OnClickDecide();
  bool OnPushBackKey() override;

  int32_t selectedIndex() const { return _selectedIndex; }
  const std::vector<UIItem>& uiItems() const { return _uiItems; }

 protected:
  void OnCreated() override;

 private:
  eng::Routine CoOpen(std::vector<std::shared_ptr<Inventory::Rod>> rodList);
  eng::Routine CoDecide();
  void ShowSelectMessage();

  std::vector<UIItem> _uiItems;
  int32_t _selectedIndex = -1;
  std::shared_ptr<Inventory::Rod> _selectedRodData;
  const MasterData::Rod* _selectedMstRod = nullptr;
  std::vector<std::shared_ptr<Inventory::Rod>> _rodList;
};
