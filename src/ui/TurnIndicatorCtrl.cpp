#include "ui/TurnIndicatorCtrl.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/ui/Text.h"
#include "foundation/Layout.h"

void TurnIndicatorCtrl::OnCreated() {
  SingletoneBehaviour::OnCreated();
  if (eng::Transform* root = Layout::Require(transform(), "Root")) {
    _root = root->gameObject();
    _text = Layout::RequireRecursive<eng::Text>(root, "Text");
    _root->SetActive(false);
  }
}

void TurnIndicatorCtrl::Appear(int32_t turns, float delay) {
  TurnIndicatorCtrl* self = instance();
  if (self == nullptr || !self->gameObject()->activeInHierarchy()) return;
  self->StopAllCoroutines();
  self->StartCoroutine(self->CoAppear(turns, delay));
}

eng::Routine TurnIndicatorCtrl::CoAppear(int32_t turns, float delay) {
  co_await eng::WaitForSeconds(delay);
  if (_text != nullptr) _text->text(std::to_string(turns));
  if (_root == nullptr) co_return;
  _root->SetActive(true);
  co_await eng::WaitForSeconds(kShowSeconds);
  _root->SetActive(false);
}
