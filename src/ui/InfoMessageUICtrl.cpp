#include "ui/InfoMessageUICtrl.h"

#include "app/Layout.h"
#include "engine/core/GameObject.h"

void InfoMessageUICtrl::OnCreated() {
  SingletoneBehaviour::OnCreated();
  if (eng::Transform* root = Layout::Require(transform(), "Root")) _root = root->gameObject();
}

void InfoMessageUICtrl::Hide() {
  InfoMessageUICtrl* self = instance();
  if (self != nullptr && self->_root != nullptr) self->_root->SetActive(false);
}
