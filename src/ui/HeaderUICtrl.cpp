/*
 * Switches three header nodes, found once at creation, on and off through static calls. Buttons
 * and MenuWin lie below Root, so hiding Root hides them too while they keep their own state.
 */
#include "ui/HeaderUICtrl.h"

#include "engine/core/GameObject.h"
#include "foundation/Layout.h"
#include "ui/UIAnimator.h"

namespace {
eng::GameObject* NodeOf(eng::Transform* t) { return t ? t->gameObject() : nullptr; }
// Compares the node's own flag, not its visibility on screen, so a child of a hidden root still
// takes its new state.
void Show(eng::GameObject* go, bool visible) {
  if (go != nullptr && go->activeSelf() != visible) go->SetActive(visible);
}
}  // namespace

void HeaderUICtrl::OnCreated() {
  SingletoneBehaviour::OnCreated();
  _root = NodeOf(Layout::Require(transform(), "Root"));
  _buttons = NodeOf(Layout::Require(transform(), "Root/Buttons"));
  _menuWin = NodeOf(Layout::Require(transform(), "Root/MenuWin"));
}

void HeaderUICtrl::SetVisibility(bool visible) {
  if (HeaderUICtrl* self = instance()) Show(self->_root, visible);
}

void HeaderUICtrl::OpenWithAnim() {
  HeaderUICtrl* self = instance();
  if (self == nullptr || self->_root == nullptr) return;
  if (auto* animator = self->_root->GetComponent<UIAnimator>()) animator->Open();
}

void HeaderUICtrl::SetVisibilityButtons(bool visible) {
  if (HeaderUICtrl* self = instance()) Show(self->_buttons, visible);
}

void HeaderUICtrl::SetVisibilityMenuWin(bool visible) {
  if (HeaderUICtrl* self = instance()) Show(self->_menuWin, visible);
}
