#pragma once
// The adventure's destination list: every destination with its done and current marks, and the details
// of the one selected (growth of a course, or the map's contents) with its help in the navigator.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "adventure/MapListItem.h"
#include "app/UILayer.h"
#include "savedata/ADVData.h"
#include "ui/ButtonProxy.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
namespace MasterData {
class ADV;
}
namespace World::MapList {
class DetailPanel;
}

namespace ADV {

class UIADV_Destination : public UILayer {
 public:
  // One row of the list.
  struct UIItem {
    int32_t itemIndex = 0;
    eng::GameObject* _root = nullptr;
    eng::GameObject* _cursor = nullptr;
    eng::GameObject* _doneMark = nullptr;
    eng::GameObject* _nowMark = nullptr;
    ButtonProxy _button;
    struct {
      eng::GameObject* _root = nullptr;
      eng::Image* _icon = nullptr;
    } _map;
    struct {
      eng::GameObject* _root = nullptr;
      eng::Image* _icon = nullptr;
      eng::Text* _nameText = nullptr;
      eng::GameObject* _lvRoot = nullptr;
      eng::Text* _lvText = nullptr;
    } _course;
  };

  // A destination as the list shows it, with the data of its detail panel.
  class IListItem : public World::MapList::IDetailPanelData {
   public:
    virtual const std::string& helpText() = 0;
    // 0 status (a course), 1 cave, 2 special, 3 ability.
    virtual int32_t detailCategory() const = 0;
    virtual std::string detailTitle() const = 0;
  };
  class MapDestItem;
  class CourseDestItem;

  UIADV_Destination();
  ~UIADV_Destination() override;

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  bool OnPushBackKey() override;

  void OnClickClose();
  void SetSelectedItem(UIItem* item);
  void SetInfoMessage(const std::string& text);

  int32_t selectedItem() const { return _selectedItem; }
  const std::vector<UIItem>& uiItems() const { return _uiItems; }
  const std::vector<std::unique_ptr<IListItem>>& listItems() const { return _listItems; }
  World::MapList::DetailPanel* detailPanel(size_t i) const { return _detailPanels[i].get(); }

 private:
  int32_t _selectedItem = -1;
  std::vector<UIItem> _uiItems;
  std::vector<std::unique_ptr<IListItem>> _listItems;
  std::array<std::unique_ptr<World::MapList::DetailPanel>, 4> _detailPanels;
  eng::GameObject* _titleRoot = nullptr;
  eng::Text* _titleText = nullptr;
};

}  // namespace ADV
