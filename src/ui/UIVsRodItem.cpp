/*
 * Resolves the parts of a rod row once, in Initialize, so that the row can be refilled without
 * further lookups. The tap is passed to the base class in a wrapper that gives the caller the row
 * itself.
 */
#include "ui/UIVsRodItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Layout.h"
#include "foundation/SceneObjectExtension.h"

void UIVsRodItem::Initialize(UIScrollItemsRoot*, eng::GameObject* node) {
  Bind(node, "Select");
  if (node == nullptr) return;
  eng::Transform* t = node->transform();
  _icon = Layout::Require<eng::Image>(t, "Icon");
  if (eng::Transform* mark = Layout::Require(t, "NewMark")) _newMark = mark->gameObject();
  _newMarkText = Layout::Require<eng::Text>(t, "NewMark/Text");
}

void UIVsRodItem::SetIcon(eng::Sprite* sprite) {
  if (_icon == nullptr) return;
  _icon->sprite(sprite);
  // The native size comes from the sprite, so this has to follow the assignment; before it, the
  // icon would take the size of the previous sprite.
  _icon->SetNativeSize();
}

void UIVsRodItem::SetMark(const std::string* text) {
  SceneObjectExtension::SetActiveAsSafe(_newMark, text != nullptr);
  if (text != nullptr && _newMarkText != nullptr) _newMarkText->text(*text);
}

void UIVsRodItem::OnClick(std::function<void(UIVsRodItem*)> action) {
  SetClick([this, action = std::move(action)] { action(this); });
}
