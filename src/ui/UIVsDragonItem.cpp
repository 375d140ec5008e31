/*
 * Looks up the named parts of one row below its node and keeps plain pointers to them. The icon
 * and text setters skip a part that is null, and the queries treat a null node as hidden. The tap
 * goes through the base class, which holds the button, and hands the row itself to the caller's
 * action.
 */
#include "ui/UIVsDragonItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/SceneObjectExtension.h"

namespace {
bool Shown(const eng::GameObject* go) {
  return go != nullptr && go->activeSelf();
}
}  // namespace

void UIVsDragonItem::Initialize(UIScrollItemsRoot*, eng::GameObject* node) {
  Bind(node, "Cursor");
  if (node == nullptr) return;
  eng::Transform* t = node->transform();
  _faceIcon = Layout::Require<eng::Image>(t, "Face");
  _rankIcon = Layout::Require<eng::Image>(t, "Rank");
  _nowMarkRoot = Layout::RequireNode(t, "NowMark");
  _nowMarkText = Layout::Require<eng::Text>(t, "NowMark/Text");
  // This label is the same for all rows, so it is set once here and SetNowMark only switches its
  // node.
  if (_nowMarkText != nullptr) _nowMarkText->text(LTX::Common_UnderContract());
  _orderRoot = Layout::RequireNode(t, "Order");
  _orderText = Layout::Require<eng::Text>(t, "Order/Text");
}

void UIVsDragonItem::SetIcons(eng::Sprite* face, eng::Sprite* rank) {
  if (_faceIcon != nullptr) _faceIcon->sprite(face);
  if (_rankIcon != nullptr) _rankIcon->sprite(rank);
}

void UIVsDragonItem::SetNowMark(bool shown) {
  SceneObjectExtension::SetActiveAsSafe(_nowMarkRoot, shown);
}

void UIVsDragonItem::SetOrder(const std::string* text) {
  SceneObjectExtension::SetActiveAsSafe(_orderRoot, text != nullptr);
  // The pointer decides whether the mark shows, so an empty string still shows it, without text.
  if (text != nullptr && _orderText != nullptr) _orderText->text(*text);
}

bool UIVsDragonItem::nowMarkShown() const {
  return Shown(_nowMarkRoot);
}

std::string UIVsDragonItem::orderText() const {
  return Shown(_orderRoot) && _orderText != nullptr ? _orderText->text() : std::string();
}

void UIVsDragonItem::OnClick(std::function<void(UIVsDragonItem*)> action) {
  // The listener captures the row's address, so the row must stay alive and in place while the
  // button can still fire it.
  SetClick([this, action = std::move(action)] { action(this); });
}
