#pragma once
// What the picker rows share: the row's node shown or hidden, its cursor and the one tap action of its
// button.
#include <functional>
#include <string_view>

#include "ui/UIScrollItemBase.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class UIButton;

class UIVsItemBase : public UIScrollItemBase {
 public:
  void SetActive(bool active);
  bool IsActive() const;
  void SetCursor(bool shown);
  bool cursorShown() const;

 protected:
  // The row's node, its cursor at `cursorPath` and its "Button", cleared of listeners.
  void Bind(eng::GameObject* node, std::string_view cursorPath);
  void SetClick(std::function<void()> action);

 private:
  eng::GameObject* _root = nullptr;
  eng::GameObject* _cursor = nullptr;
  UIButton* _button = nullptr;
};
