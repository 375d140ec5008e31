#include "menu/view/UITipsItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/Layout.h"
#include "ui/UIButton.h"

namespace MISC {

namespace {
void Show(eng::GameObject* go, bool shown) {
  if (go != nullptr && go->activeSelf() != shown) go->SetActive(shown);
}
}  // namespace

void UITipsItem::Initialize(UIScrollItemsRoot*, eng::GameObject* node) {
  _root = node;
  if (node == nullptr) return;
  eng::Transform* t = node->transform();
  _text = Layout::Require<eng::Text>(t, "Text");
  _cursor = Layout::RequireNode(t, "Cursor");
  _button = Layout::Require<UIButton>(t, "Button");
  if (_button != nullptr) _button->onClick().RemoveAllListeners();
}

void UITipsItem::SetActive(bool active) {
  Show(_root, active);
}

bool UITipsItem::IsActive() const {
  return _root != nullptr && _root->activeSelf();
}

void UITipsItem::SetTitle(const std::string& title) {
  if (_text != nullptr) _text->text(title);
}

void UITipsItem::SetCursor(bool shown) {
  Show(_cursor, shown);
}

void UITipsItem::OnClick(std::function<void(UITipsItem*)> action) {
  if (_button == nullptr) return;
  _button->onClick().RemoveAllListeners();
  _button->onClick().AddListener([this, action = std::move(action)] { action(this); });
}

}  // namespace MISC
