#pragma once
// One rod row of a rod picker's page: icon, cursor, a mark with its text and the tap that selects it.
#include <functional>
#include <string>

#include "ui/UIVsItemBase.h"

namespace eng {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace eng

class UIVsRodItem : public UIVsItemBase {
 public:
  void Initialize(UIScrollItemsRoot* root, eng::GameObject* node) override;

  void SetIcon(eng::Sprite* sprite);
  // None hides the mark.
  void SetMark(const std::string* text);
  // The tap's only action.
  void OnClick(std::function<void(UIVsRodItem*)> action);

 private:
  eng::Image* _icon = nullptr;
  eng::GameObject* _newMark = nullptr;
  eng::Text* _newMarkText = nullptr;
};
