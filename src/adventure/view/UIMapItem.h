#pragma once
// A row of the use-map screen's list pages: the map's icon, its new, shared and received marks, the
// cursor and the row's button.
#include <memory>
#include <string>

#include "engine/core/ComponentType.h"
#include "ui/UIScrollItemBase.h"
#include "ui/UIScrollItemsRoot.h"

namespace eng {
class Image;
}
class UIButton;

namespace World {

class UIMapItem : public UIScrollItemBase {
 public:
  void Initialize(UIScrollItemsRoot* root, eng::GameObject* node) override;

  void SetActive(bool shown);
  void SetIcon(const std::string& iconName);
  void SetMarks(bool newMark, bool shareMark, bool givenMark);
  void SetNewMark(bool shown);
  void SetCursor(bool shown);
  UIButton* button() const { return _button; }

 private:
  eng::GameObject* _root = nullptr;
  UIButton* _button = nullptr;
  eng::Image* _icon = nullptr;
  eng::GameObject* _newMarkRoot = nullptr;
  eng::GameObject* _shareMarkRoot = nullptr;
  eng::GameObject* _givenMarkRoot = nullptr;
  eng::GameObject* _cursor = nullptr;
};

class UIMapItemsRoot : public UIScrollItemsRoot {
  ENG_COMPONENT(World::UIMapItemsRoot)

 protected:
  std::unique_ptr<UIScrollItemBase> CreateItem() override { return std::make_unique<UIMapItem>(); }
};

}  // namespace World
