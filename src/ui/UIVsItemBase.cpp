/*
 * Holds the node, cursor and button of a picker row, and switches or queries them. Bind has to
 * come first: until then, or when a part was not found, the queries answer false and SetClick does
 * nothing.
 */
#include "ui/UIVsItemBase.h"

#include "engine/core/GameObject.h"
#include "foundation/Layout.h"
#include "foundation/SceneObjectExtension.h"
#include "ui/UIButton.h"

void UIVsItemBase::Bind(eng::GameObject* node, std::string_view cursorPath) {
  _root = node;
  if (node == nullptr) return;
  eng::Transform* t = node->transform();
  if (eng::Transform* cursor = Layout::Require(t, cursorPath)) _cursor = cursor->gameObject();
  _button = Layout::Require<UIButton>(t, "Button");
  if (_button != nullptr) _button->onClick().RemoveAllListeners();
}

void UIVsItemBase::SetActive(bool active) {
  SceneObjectExtension::SetActiveAsSafe(_root, active);
}

bool UIVsItemBase::IsActive() const {
  return _root != nullptr && _root->activeSelf();
}

void UIVsItemBase::SetCursor(bool shown) {
  SceneObjectExtension::SetActiveAsSafe(_cursor, shown);
}

bool UIVsItemBase::cursorShown() const {
  return _cursor != nullptr && _cursor->activeSelf();
}

void UIVsItemBase::SetClick(std::function<void()> action) {
  if (_button == nullptr) return;
  // Clearing first makes a repeated call replace the action; a row that is set up again would
  // otherwise run its earlier actions too.
  _button->onClick().RemoveAllListeners();
  _button->onClick().AddListener(std::move(action));
}
