#pragma once
// A cell of a menu list: its node, its "Cursor" and its "Button", whose only listener is the tap the list
// gives; each list's cell binds its own nodes on top.
#include <functional>

#include "ui/UIScrollItemBase.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class UIButton;

namespace MISC {

class MenuListCell : public UIScrollItemBase {
 public:
  void Initialize(UIScrollItemsRoot* root, eng::GameObject* node) final;

  void SetActive(bool active);
  bool IsActive() const;
  void SetCursor(bool shown);
  void OnClick(std::function<void(MenuListCell&)> action);

 protected:
  virtual void Bind(eng::Transform* node) = 0;
  static void ShowNode(eng::GameObject* go, bool shown);

 private:
  eng::GameObject* _root = nullptr;
  eng::GameObject* _cursor = nullptr;
  UIButton* _button = nullptr;
};

}  // namespace MISC
