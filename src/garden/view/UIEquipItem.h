#pragma once
// One cell of the equipment screen: icon, new mark, equipped mark, accessory type mark, cursor and the
// tap that selects it.
#include <functional>

#include "ui/UIScrollItemBase.h"

namespace eng {
class GameObject;
class Image;
class Sprite;
}  // namespace eng
class UIButton;

namespace Garden {

class UIEquipItem : public UIScrollItemBase {
 public:
  void Initialize(UIScrollItemsRoot* root, eng::GameObject* node) override;

  void SetActive(bool active);
  bool IsActive() const;
  void SetIcon(eng::Sprite* sprite);
  void SetNewMark(bool shown);
  void SetEquipMark(bool shown, eng::Sprite* sprite);
  void SetTypeMark(bool shown, eng::Sprite* sprite);
  void SetCursor(bool shown);
  // The tap's only action.
  void OnClick(std::function<void(UIEquipItem*)> action);

  eng::Image* icon() const { return _icon; }

 private:
  eng::GameObject* _root = nullptr;
  eng::Image* _icon = nullptr;
  eng::GameObject* _newMarkRoot = nullptr;
  eng::GameObject* _equipMarkRoot = nullptr;
  eng::Image* _equipMark = nullptr;
  eng::GameObject* _cursor = nullptr;
  eng::GameObject* _acceTypeMarkRoot = nullptr;
  eng::Image* _acceTypeMark = nullptr;
  UIButton* _button = nullptr;
};

}  // namespace Garden
