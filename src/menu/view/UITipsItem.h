#pragma once
// One cell of the tips list: its title, its cursor and the tap that selects it.
#include <functional>
#include <string>

#include "ui/UIScrollItemBase.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
class UIButton;

namespace MISC {

class UITipsItem : public UIScrollItemBase {
 public:
  void Initialize(UIScrollItemsRoot* root, eng::GameObject* node) override;

  void SetActive(bool active);
  bool IsActive() const;
  void SetTitle(const std::string& title);
  void SetCursor(bool shown);
  void OnClick(std::function<void(UITipsItem*)> action);

 private:
  eng::GameObject* _root = nullptr;
  eng::Text* _text = nullptr;
  eng::GameObject* _cursor = nullptr;
  UIButton* _button = nullptr;
};

}  // namespace MISC
