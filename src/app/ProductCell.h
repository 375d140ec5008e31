#pragma once
// A cell of the item screen's and the shop's list pages: icon, a count or price text, the new mark, the
// cursor and the cell's button.
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "foundation/SpriteAtlasID.h"
#include "ui/UIScrollItemBase.h"

namespace eng {
class Graphic;
class Image;
class Text;
}  // namespace eng
class ShopProduct;
class UIButton;

class ProductCell : public UIScrollItemBase {
 public:
  void Initialize(UIScrollItemsRoot* root, eng::GameObject* node) override;

  void SetActive(bool shown);
  void SetIcon(SpriteAtlasID atlas, const std::string& iconName, eng::Vector2 offset);
  void SetText(const std::string& text);
  // A shop's product: its icon, its price, greyed while it cannot be bought.
  void SetProduct(const ShopProduct& product, SpriteAtlasID atlas);
  void SetNewMark(bool shown);
  void SetSelect(bool shown);
  // Tints every graphic of the cell and its children: each keeps its own colour times the tint.
  void SetColor(eng::Color color);
  eng::GameObject* node() const { return _node; }
  UIButton* button() const { return _button; }

 private:
  eng::GameObject* _node = nullptr;
  eng::Image* _icon = nullptr;
  eng::Text* _text = nullptr;
  eng::GameObject* _newMark = nullptr;
  eng::GameObject* _select = nullptr;
  UIButton* _button = nullptr;
  std::vector<std::pair<eng::Graphic*, eng::Color>> _graphics;
};
