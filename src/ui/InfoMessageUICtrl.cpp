/*
 * Finds the message's root node at creation and switches only that node off, so the component's
 * own object stays active.
 */
#include "ui/InfoMessageUICtrl.h"

#include "engine/core/GameObject.h"
#include "foundation/Layout.h"

void InfoMessageUICtrl::OnCreated() {
  SingletoneBehaviour::OnCreated();
  if (eng::Transform* root = Layout::Require(transform(), "Root")) _root = root->gameObject();
}

void InfoMessageUICtrl::Hide() {
  InfoMessageUICtrl* self = instance();
  if (self != nullptr && self->_root != nullptr) self->_root->SetActive(false);
}
