#pragma once
// A row of the planner's list: a map (icon, shared and received marks) or a course (its location's
// icon and name, the level), with its new mark, its cursor and the plan positions it was picked at.
#include <functional>
#include <string>

#include "engine/core/ComponentType.h"
#include "ui/UIScrollItemBase.h"
#include "ui/UIScrollItemsRoot.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
namespace MasterData {
class ADV;
}
namespace World::MapList {
class MapListItem;
}
class UIButton;

namespace World {

class UIMultiItem : public UIScrollItemBase {
 public:
  struct Map {
    eng::GameObject* _root = nullptr;
    eng::Image* _icon = nullptr;
    eng::GameObject* _shareMarkRoot = nullptr;
    eng::GameObject* _givenMarkRoot = nullptr;
  };
  struct Course {
    eng::GameObject* _root = nullptr;
    eng::Image* _icon = nullptr;
    eng::Text* _nameText = nullptr;
    eng::GameObject* _lvRoot = nullptr;
    eng::Text* _lvText = nullptr;
  };

  void Initialize(UIScrollItemsRoot* root, eng::GameObject* node) override;

  void SetupForMap(const MapList::MapListItem& mapItem);
  void SetupForCourse(const MasterData::ADV& mstADV);
  void SetActive(bool active);
  bool IsActive() const;
  void SetNewMark(bool shown);
  void SetCursor(bool shown);
  // The pick numbers joined by spaces; an empty text hides the number.
  void SetNumberText(const std::string& numbers);
  // The tap's only action.
  void OnClick(std::function<void(UIMultiItem*)> action);

 private:
  eng::GameObject* _root = nullptr;
  UIButton* _button = nullptr;
  Map _map;
  Course _course;
  eng::GameObject* _newMarkRoot = nullptr;
  eng::GameObject* _cursor = nullptr;
  eng::Text* _numberText = nullptr;
};

// A page of the planner's list: its rows "Item0", "Item1", ….
class UIMultiItemsRoot : public UIScrollItemsRoot {
  ENG_COMPONENT(World::UIMultiItemsRoot)

 protected:
  std::unique_ptr<UIScrollItemBase> CreateItem() override;
};

}  // namespace World
