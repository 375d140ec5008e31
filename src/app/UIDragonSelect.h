#pragma once
// The paged picker of a dragon: the dragon under contract and the PvP team dragon of each race. The
// PvP team screen marks the team's order on the entries; memory and daily battles only pick. The
// caller opens it and polls result() until it leaves None; on Decide it reads selectedDragon(). The
// detail button shows the entry's status window and comes back to the picker.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/UIPagedPickerWindow.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "savedata/PvPMember.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
}  // namespace eng
class UIVsDragonItem;

class UIDragonSelect : public UIPagedPickerWindow<UIDragonSelect, UIVsDragonItem> {
  ENG_COMPONENT(UIDragonSelect)

 public:
  enum class Mode : int32_t { Unknown = 0, MemoryBattle = 1, PvP = 2 };
  using DragonInfo = PvPMember::DragonInfo;

  // selectedDragons: the team's places in order (empty places as none), for the order marks.
  void Open(Mode mode, std::shared_ptr<DragonInfo> initialSelected,
            std::vector<std::shared_ptr<DragonInfo>> selectedDragons);
  void Close();
  void ClearCache() { _dragons.clear(); }

  const std::shared_ptr<DragonInfo>& selectedDragon() const { return _selectedDragon; }
  const std::vector<std::shared_ptr<DragonInfo>>& dragons() const { return _dragons; }

  void SetSelectedItem(UIVsDragonItem* item);
  void OnClickDecide();
  void OnClickDetail();

 protected:
  void OnCreated() override;

 private:
  eng::Routine CoOpen(std::shared_ptr<DragonInfo> initialSelected,
                      std::vector<std::shared_ptr<DragonInfo>> selectedDragons);
  eng::Routine CoDetail();
  void OnUpdateScrollItem(int32_t page, eng::GameObject* node) override;

  std::shared_ptr<DragonInfo> _selectedDragon;
  Mode _mode = Mode::Unknown;
  std::vector<std::shared_ptr<DragonInfo>> _dragons;
  ButtonProxy _decideButton;
  ButtonProxy _detailButton;
  std::vector<int32_t> _pvpDragonOrders;
};
