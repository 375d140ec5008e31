/*
 * Gives list cells their common behaviour: Initialize finds the shared nodes and then calls the
 * derived class's Bind, and later calls switch nodes or replace the tap action.
 */
#include "menu/view/MenuListCell.h"

#include "engine/core/GameObject.h"
#include "foundation/Layout.h"
#include "ui/UIButton.h"

namespace MISC {

void MenuListCell::ShowNode(eng::GameObject* go, bool shown) {
  // Skips the call when the state already matches; a null node is ignored.
  if (go != nullptr && go->activeSelf() != shown) go->SetActive(shown);
}

void MenuListCell::Initialize(UIScrollItemsRoot*, eng::GameObject* node) {
  _root = node;
  if (node == nullptr) return;
  eng::Transform* t = node->transform();
  _cursor = Layout::RequireNode(t, "Cursor");
  _button = Layout::Require<UIButton>(t, "Button");
  if (_button != nullptr) _button->onClick().RemoveAllListeners();
  Bind(t);
}

void MenuListCell::SetActive(bool active) {
  ShowNode(_root, active);
}

bool MenuListCell::IsActive() const {
  return _root != nullptr && _root->activeSelf();
}

void MenuListCell::SetCursor(bool shown) {
  ShowNode(_cursor, shown);
}

void MenuListCell::OnClick(std::function<void(MenuListCell&)> action) {
  if (_button == nullptr) return;
  // Cells are filled repeatedly, so the old listener is removed first; otherwise one tap would run
  // several actions.
  _button->onClick().RemoveAllListeners();
  _button->onClick().AddListener([this, action = std::move(action)] { action(*this); });
}

}  // namespace MISC
