#include "ui/UIVsRodItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Layout.h"
#include "ui/UIButton.h"

namespace {
void Show(eng::GameObject* go, bool shown) {
  if (go != nullptr && go->activeSelf() != shown) go->SetActive(shown);
}
}  // namespace

void UIVsRodItem::Initialize(UIScrollItemsRoot*, eng::GameObject* node) {
  _root = node;
  if (node == nullptr) return;
  eng::Transform* t = node->transform();
  _icon = Layout::Require<eng::Image>(t, "Icon");
  if (eng::Transform* cursor = Layout::Require(t, "Select")) _cursor = cursor->gameObject();
  if (eng::Transform* mark = Layout::Require(t, "NewMark")) _newMark = mark->gameObject();
  _newMarkText = Layout::Require<eng::Text>(t, "NewMark/Text");
  _button = Layout::Require<UIButton>(t, "Button");
  if (_button != nullptr) _button->onClick().RemoveAllListeners();
}

void UIVsRodItem::SetActive(bool active) {
  Show(_root, active);
}

bool UIVsRodItem::IsActive() const {
  return _root != nullptr && _root->activeSelf();
}

void UIVsRodItem::SetIcon(eng::Sprite* sprite) {
  if (_icon == nullptr) return;
  _icon->sprite(sprite);
  _icon->SetNativeSize();
}

void UIVsRodItem::SetCursor(bool shown) {
  Show(_cursor, shown);
}

void UIVsRodItem::SetMark(const std::string* text) {
  Show(_newMark, text != nullptr);
  if (text != nullptr && _newMarkText != nullptr) _newMarkText->text(*text);
}

void UIVsRodItem::OnClick(std::function<void(UIVsRodItem*)> action) {
  if (_button == nullptr) return;
  _button->onClick().RemoveAllListeners();
  _button->onClick().AddListener([this, action = std::move(action)] { action(this); });
}
