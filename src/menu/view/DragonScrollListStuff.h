#pragma once
// The album's dragon list: the history newest first, the selected dragon's favourite mark (saved at once)
// and the way into its view; the page and selection come back with a return from the view.
#include <cstdint>
#include <memory>

#include "menu/view/UIMISC_AlbumTop.h"
#include "savedata/AlbumData.h"
#include "ui/ButtonProxy.h"

namespace eng {
class Text;
}

namespace MISC {

class UIMISC_AlbumTop::DragonScrollListStuff : public UIMISC_AlbumTop::ScrollListStuff {
 public:
  void OnInitialize(eng::Transform* node) override;
  void OnOpen() override;

 protected:
  void OnUpdateScrollItem(int32_t index, MenuListCell& cell) override;

 private:
  void Select(int32_t index) override;
  // Display index i shows history entry count − 1 − i.
  std::shared_ptr<AlbumData::DragonInfo> EntryAt(int32_t index) const;
  void UpdateFavoDisplay();
  void OnClickFavo();
  void OnClickDecide();

  ButtonProxy _decideButton;
  ButtonProxy _favoButton;
  ButtonProxy _unfavoButton;
  eng::Text* _favoNum = nullptr;
  eng::GameObject* _emptyText = nullptr;
  Selection _selectionHistory;
};

}  // namespace MISC
