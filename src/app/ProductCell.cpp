/*
 * Binds one list cell's node to its widgets and fills them with a product's data. Initialize must
 * run first, because it looks up the widgets and records each graphic's own colour. SetProduct
 * then goes through the same setters that a list can call one by one.
 */
#include "app/ProductCell.h"

#include "app/ShopProduct.h"
#include "app/SpriteAtlas.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Layout.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/Utility.h"
#include "ui/UIButton.h"

void ProductCell::Initialize(UIScrollItemsRoot*, eng::GameObject* node) {
  _node = node;
  if (node == nullptr) return;
  eng::Transform* t = node->transform();
  _icon = Layout::Require<eng::Image>(t, "ItemIcon");
  _text = Layout::Require<eng::Text>(t, "Text");
  if (eng::Transform* mark = Layout::Require(t, "NewMark")) _newMark = mark->gameObject();
  if (eng::Transform* select = Layout::Require(t, "Select")) _select = select->gameObject();
  // The shop's cells are buttons themselves; the item screen's hold a child "Button".
  _button = node->GetComponent<UIButton>();
  if (_button == nullptr) _button = Layout::Require<UIButton>(t, "Button");
  // Drops listeners left on the button; the list adds its own when it fills the cell.
  if (_button != nullptr) _button->onClick().RemoveAllListeners();
  for (eng::Graphic* g : node->GetComponentsInChildren<eng::Graphic>(true)) _graphics.emplace_back(g, g->color());
}

void ProductCell::SetActive(bool shown) {
  SceneObjectExtension::SetActiveAsSafe(_node, shown);
}

void ProductCell::SetIcon(SpriteAtlasID atlas, const std::string& iconName, eng::Vector2 offset) {
  if (_icon == nullptr) return;
  SpriteAtlas* icons = SpriteManager::GetOrLoadAtlas(atlas);
  // A missing atlas clears the sprite, so a reused cell does not keep the icon of its former
  // product.
  _icon->sprite(icons ? icons->GetSprite(iconName) : nullptr);
  _icon->SetNativeSize();
  if (auto* rect = dynamic_cast<eng::RectTransform*>(_icon->transform())) rect->anchoredPosition(offset);
}

void ProductCell::SetText(const std::string& text) {
  if (_text != nullptr) _text->text(text);
}

void ProductCell::SetNewMark(bool shown) {
  SceneObjectExtension::SetActiveAsSafe(_newMark, shown);
}

void ProductCell::SetSelect(bool shown) {
  SceneObjectExtension::SetActiveAsSafe(_select, shown);
}

void ProductCell::SetColor(eng::Color color) {
  // Multiplies the recorded colour, not the current one, so tints do not add up: 0.8 under a 0.5
  // tint is 0.4 however often it is applied, and white brings back 0.8.
  for (auto& [g, own] : _graphics) g->color({own.r * color.r, own.g * color.g, own.b * color.b, own.a * color.a});
}

void ProductCell::SetProduct(const ShopProduct& product, SpriteAtlasID atlas) {
  static constexpr eng::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};
  SetIcon(atlas, product.iconName(), product.iconOffset());
  SetText(Utility::MoneyFormatString(product.price()));
  SetColor(product.canBuy() ? eng::Color::white() : kGrey);
}
