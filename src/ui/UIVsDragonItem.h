#pragma once
// One dragon row of the dragon picker's page: face and rank icons, cursor, the under-contract mark, the
// team-order mark and the tap that selects it.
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

class UIVsDragonItem : public UIScrollItemBase {
 public:
  void Initialize(UIScrollItemsRoot* root, eng::GameObject* node) override;

  void SetActive(bool active);
  bool IsActive() const;
  void SetIcons(eng::Sprite* face, eng::Sprite* rank);
  void SetCursor(bool shown);
  void SetNowMark(bool shown);
  // None hides the mark.
  void SetOrder(const std::string* text);
  bool cursorShown() const;
  bool nowMarkShown() const;
  // The order mark's text, empty while it is hidden.
  std::string orderText() const;
  // The tap's only action.
  void OnClick(std::function<void(UIVsDragonItem*)> action);

 private:
  eng::GameObject* _root = nullptr;
  UIButton* _button = nullptr;
  eng::Image* _faceIcon = nullptr;
  eng::Image* _rankIcon = nullptr;
  eng::GameObject* _cursor = nullptr;
  eng::GameObject* _nowMarkRoot = nullptr;
  eng::Text* _nowMarkText = nullptr;
  eng::GameObject* _orderRoot = nullptr;
  eng::Text* _orderText = nullptr;
};
