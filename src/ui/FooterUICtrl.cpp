/*
 * Forwards static calls to the footer instance, which holds the root node found at creation and
 * the menu marked as active.
 */
#include "ui/FooterUICtrl.h"

#include "engine/core/GameObject.h"
#include "foundation/Layout.h"
#include "ui/UIAnimator.h"

void FooterUICtrl::OnCreated() {
  SingletoneBehaviour::OnCreated();
  if (eng::Transform* root = Layout::Require(transform(), "Root")) _root = root->gameObject();
}

void FooterUICtrl::SetVisibility(bool visible) {
  FooterUICtrl* self = instance();
  if (self != nullptr && self->_root != nullptr && self->_root->activeSelf() != visible) self->_root->SetActive(visible);
}

// Does not switch the root on; showing it is left to SetVisibility.
void FooterUICtrl::OpenWithAnim() {
  FooterUICtrl* self = instance();
  if (self == nullptr || self->_root == nullptr) return;
  if (auto* animator = self->_root->GetComponent<UIAnimator>()) animator->Open();
}

// Only records the menu for activeMenu(); no node changes here.
void FooterUICtrl::SetActiveSceneButton(FooterMenu menu) {
  if (FooterUICtrl* self = instance()) self->_activeMenu = menu;
}
