/*
 * Binds one list row's widgets by node name and keeps plain pointers to them, which the owning
 * screen reads through the accessors to fill in the row. Initialize has to run first, since until
 * then the pointers are null. Visibility of the row, its cursor and its reward slots goes through
 * one helper that tolerates missing nodes.
 */
#include "arena/view/UIEnemyItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "ui/UIButton.h"

namespace Areana {

namespace {
// Skips objects already in the wanted state, so a repeated call does not activate them again.
void Show(eng::GameObject* go, bool shown) {
  if (go != nullptr && go->activeSelf() != shown) go->SetActive(shown);
}
}  // namespace

void UIEnemyItem::Reward::Set(eng::Sprite* icon, const std::string& text) {
  Show(_root, true);
  if (_icon) {
    _icon->sprite(icon);
    // A null icon hides just the picture; the slot and its text stay visible.
    Show(_icon->gameObject(), icon != nullptr);
  }
  if (_text) _text->text(text);
}

void UIEnemyItem::Reward::Hide() {
  Show(_root, false);
}

void UIEnemyItem::Initialize(UIScrollItemsRoot*, eng::GameObject* node) {
  _root = node;
  if (node == nullptr) return;
  eng::Transform* t = node->transform();
  _button = Layout::Require<UIButton>(t, "Button");
  if (_button != nullptr) _button->onClick().RemoveAllListeners();
  _nameText = Layout::Require<eng::Text>(t, "Name");
  _roundText = Layout::Require<eng::Text>(t, "RoundNum");
  _faceIcon = Layout::Require<eng::Image>(t, "FaceIcon");
  _completeIcon = Layout::RequireNode(t, "Complete");
  _labelReward = Layout::Require<eng::Text>(t, "LabelReward");
  for (size_t i = 0; i < _rewards.size(); ++i) {
    // The slot index gives the node name: 0 binds "Reward0" and 1 binds "Reward1".
    eng::Transform* reward = Layout::Require(t, "Reward" + std::to_string(i));
    _rewards[i]._root = Layout::NodeOf(reward);
    _rewards[i]._icon = Layout::Require<eng::Image>(reward, "Icon");
    _rewards[i]._text = Layout::Require<eng::Text>(reward, "Text");
  }
  _cursor = Layout::RequireNode(t, "Cursor");
  // This label is optional: without the node or its text component the row still works.
  if (auto* line = Layout::Find(t, "Line")) {
    if (auto* text = line->gameObject()->GetComponent<eng::Text>()) text->text(LTX::Areana_EnemySelect_EnemyFee());
  }
}

void UIEnemyItem::SetActive(bool active) {
  Show(_root, active);
}

bool UIEnemyItem::IsActive() const {
  return _root != nullptr && _root->activeSelf();
}

void UIEnemyItem::SetCursor(bool shown) {
  Show(_cursor, shown);
}

void UIEnemyItem::OnClick(std::function<void(UIEnemyItem*)> action) {
  if (_button == nullptr) return;
  _button->onClick().RemoveAllListeners();
  // The listener captures this, so the row must outlive it. The action must not be empty, because
  // calling an empty std::function throws.
  _button->onClick().AddListener([this, action = std::move(action)] { action(this); });
}

}  // namespace Areana
