/*
 * Binds one list cell to its scene nodes and switches its marks, pictures and tap. Initialize must
 * come first, as it fills the pointers that the setters use; each setter skips a node that was not
 * found.
 */
#include "garden/view/UIEquipItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/Layout.h"
#include "ui/UIButton.h"

namespace Garden {

namespace {
// Calls SetActive only on a real change, so refreshing a cell with the same state leaves the node
// alone.
void Show(eng::GameObject* go, bool shown) {
  if (go != nullptr && go->activeSelf() != shown) go->SetActive(shown);
}
eng::GameObject* Node(eng::Transform* root, const char* path) {
  eng::Transform* t = Layout::Require(root, path);
  return t != nullptr ? t->gameObject() : nullptr;
}
}  // namespace

void UIEquipItem::Initialize(UIScrollItemsRoot*, eng::GameObject* node) {
  _root = node;
  if (node == nullptr) return;
  eng::Transform* t = node->transform();
  _icon = Layout::Require<eng::Image>(t, "ItemIcon");
  _newMarkRoot = Node(t, "NewMark");
  _equipMarkRoot = Node(t, "EMark");
  // The mark's node is switched on and off while its image takes the sprite, so both are kept.
  _equipMark = _equipMarkRoot ? _equipMarkRoot->GetComponent<eng::Image>() : nullptr;
  _cursor = Node(t, "Select");
  _acceTypeMarkRoot = Node(t, "Type");
  _acceTypeMark = _acceTypeMarkRoot ? _acceTypeMarkRoot->GetComponent<eng::Image>() : nullptr;
  _button = Layout::Require<UIButton>(t, "Button");
  if (_button != nullptr) _button->onClick().RemoveAllListeners();
}

void UIEquipItem::SetActive(bool active) {
  Show(_root, active);
}

bool UIEquipItem::IsActive() const {
  return _root != nullptr && _root->activeSelf();
}

void UIEquipItem::SetIcon(eng::Sprite* sprite) {
  if (_icon != nullptr) _icon->sprite(sprite);
}

void UIEquipItem::SetNewMark(bool shown) {
  Show(_newMarkRoot, shown);
}

void UIEquipItem::SetEquipMark(bool shown, eng::Sprite* sprite) {
  Show(_equipMarkRoot, shown);
  // The sprite matters only for a visible mark, so callers hiding it can pass null.
  if (shown && _equipMark != nullptr) _equipMark->sprite(sprite);
}

void UIEquipItem::SetTypeMark(bool shown, eng::Sprite* sprite) {
  Show(_acceTypeMarkRoot, shown);
  if (shown && _acceTypeMark != nullptr) _acceTypeMark->sprite(sprite);
}

void UIEquipItem::SetCursor(bool shown) {
  Show(_cursor, shown);
}

void UIEquipItem::OnClick(std::function<void(UIEquipItem*)> action) {
  if (_button == nullptr) return;
  // Cells can be given an action repeatedly; without this, one tap would run the earlier ones too.
  _button->onClick().RemoveAllListeners();
  _button->onClick().AddListener([this, action = std::move(action)] { action(this); });
}

}  // namespace Garden
