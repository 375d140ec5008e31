/*
 * Binds a map row to its scene nodes in Initialize, which has to run before the setters because
 * they work on the pointers it stores.
 */
#include "adventure/view/UIMapItem.h"

#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/Layout.h"
#include "foundation/SceneObjectExtension.h"
#include "ui/UIButton.h"

namespace World {

void UIMapItem::Initialize(UIScrollItemsRoot*, eng::GameObject* node) {
  _root = node;
  if (node == nullptr) return;
  eng::Transform* t = node->transform();
  _button = Layout::Require<UIButton>(t, "Button");
  // Listeners left on the button are dropped here, so the row starts with none and whoever uses
  // button() adds its own.
  if (_button != nullptr) _button->onClick().RemoveAllListeners();
  _icon = Layout::Require<eng::Image>(t, "ItemIcon");
  _newMarkRoot = Layout::RequireNode(t, "NewMark");
  _shareMarkRoot = Layout::RequireNode(t, "ShareMark");
  _givenMarkRoot = Layout::RequireNode(t, "GivenMark");
  _cursor = Layout::RequireNode(t, "Select");
}

void UIMapItem::SetActive(bool shown) {
  SceneObjectExtension::SetActiveAsSafe(_root, shown);
}

void UIMapItem::SetIcon(const std::string& iconName) {
  if (_icon != nullptr) _icon->sprite(SpriteManager::GetSprite(SpriteAtlasID::IconsB, iconName));
}

void UIMapItem::SetMarks(bool newMark, bool shareMark, bool givenMark) {
  // Goes through SetNewMark, which can also be called alone to change that mark without touching
  // the other two.
  SetNewMark(newMark);
  SceneObjectExtension::SetActiveAsSafe(_shareMarkRoot, shareMark);
  SceneObjectExtension::SetActiveAsSafe(_givenMarkRoot, givenMark);
}

void UIMapItem::SetNewMark(bool shown) {
  SceneObjectExtension::SetActiveAsSafe(_newMarkRoot, shown);
}

void UIMapItem::SetCursor(bool shown) {
  SceneObjectExtension::SetActiveAsSafe(_cursor, shown);
}

}  // namespace World
