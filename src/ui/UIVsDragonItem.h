#pragma once
// One dragon row of the dragon picker's page: face and rank icons, cursor, the under-contract mark, the
// team-order mark and the tap that selects it.
#include <functional>
#include <string>

#include "ui/UIVsItemBase.h"

namespace eng {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace eng

class UIVsDragonItem : public UIVsItemBase {
 public:
  void Initialize(UIScrollItemsRoot* root, eng::GameObject* node) override;

  void SetIcons(eng::Sprite* face, eng::Sprite* rank);
  void SetNowMark(bool shown);
  // None hides the mark.
  void SetOrder(const std::string* text);
  bool nowMarkShown() const;
  // The order mark's text, empty while it is hidden.
  std::string orderText() const;
  // The tap's only action.
  void OnClick(std::function<void(UIVsDragonItem*)> action);

 private:
  eng::Image* _faceIcon = nullptr;
  eng::Image* _rankIcon = nullptr;
  eng::GameObject* _nowMarkRoot = nullptr;
  eng::Text* _nowMarkText = nullptr;
  eng::GameObject* _orderRoot = nullptr;
  eng::Text* _orderText = nullptr;
};
