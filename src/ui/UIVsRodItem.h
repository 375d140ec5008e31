#pragma once
// One rod row of a rod picker's page: icon, cursor, a mark with its text and the tap that selects it.
#include <functional>
#include <string>

#include "ui/UIScrollItemBase.h"

namespace eng {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace eng
class UIButton;

class UIVsRodItem : public UIScrollItemBase {
 public:
  void Initialize(UIScrollItemsRoot* root, eng::GameObject* node) override;

  void SetActive(bool active);
  bool IsActive() const;
  void SetIcon(eng::Sprite* sprite);
  void SetCursor(bool shown);
  // None hides the mark.
  void SetMark(const std::string* text);
  // The tap's only action.
  void OnClick(std::function<void(UIVsRodItem*)> action);

 private:
  eng::GameObject* _root = nullptr;
  eng::Image* _icon = nullptr;
  eng::GameObject* _cursor = nullptr;
  eng::GameObject* _newMark = nullptr;
  eng::Text* _newMarkText = nullptr;
  UIButton* _button = nullptr;
};
