/*
 * Drives one list row that can show either a map or a course, each drawn by its own subtree of the
 * row's node. Initialize looks up both subtrees once; after that each setup method turns one on
 * and the other off, so a row can pass from one kind to the other. The new mark, cursor and number
 * are looked up on the row itself and serve both kinds.
 */
#include "adventure/view/UIMultiItem.h"

#include "adventure/MapListItem.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Layout.h"
#include "masterdata/ADV.h"
#include "masterdata/ADVLocation.h"
#include "ui/UIButton.h"

namespace World {

namespace {
// Skips null nodes and calls SetActive only when the node's own flag differs, so refreshing an
// unchanged row makes no redundant calls.
void Show(eng::GameObject* go, bool shown) {
  if (go != nullptr && go->activeSelf() != shown) go->SetActive(shown);
}
}  // namespace

void UIMultiItem::Initialize(UIScrollItemsRoot* /*root*/, eng::GameObject* node) {
  _root = node;
  if (node == nullptr) return;
  eng::Transform* t = node->transform();
  _button = node->GetComponent<UIButton>();
  if (_button != nullptr) _button->onClick().RemoveAllListeners();
  eng::Transform* map = Layout::Require(t, "Map");
  _map._root = Layout::NodeOf(map);
  _map._icon = Layout::Require<eng::Image>(map, "ItemIcon");
  _map._shareMarkRoot = Layout::RequireNode(map, "ShareMark");
  _map._givenMarkRoot = Layout::RequireNode(map, "GivenMark");
  eng::Transform* course = Layout::Require(t, "Course");
  _course._root = Layout::NodeOf(course);
  eng::Transform* icon = Layout::Require(course, "Icon");
  _course._icon = icon ? icon->gameObject()->GetComponent<eng::Image>() : nullptr;
  _course._nameText = icon ? icon->gameObject()->GetComponentInChildren<eng::Text>(true) : nullptr;
  eng::Transform* lv = Layout::Require(course, "Lv");
  _course._lvRoot = Layout::NodeOf(lv);
  _course._lvText = lv ? lv->gameObject()->GetComponentInChildren<eng::Text>(true) : nullptr;
  _newMarkRoot = Layout::RequireNode(t, "NewMark");
  _cursor = Layout::RequireNode(t, "Select");
  _numberText = Layout::Require<eng::Text>(t, "Index");
}

void UIMultiItem::SetupForMap(const MapList::MapListItem& mapItem) {
  Show(_map._root, true);
  Show(_course._root, false);
  if (_map._icon) _map._icon->sprite(SpriteManager::GetSprite(SpriteAtlasID::IconsB, mapItem.iconName()));
  Show(_map._shareMarkRoot, mapItem.shareMark());
  Show(_map._givenMarkRoot, mapItem.givenMark());
  SetNewMark(mapItem.newMark());
}

// Unlike SetupForMap, this leaves the new mark as it was, so a caller reusing the row has to set
// it through SetNewMark.
void UIMultiItem::SetupForCourse(const MasterData::ADV& mstADV) {
  Show(_map._root, false);
  Show(_course._root, true);
  // When no location is found, the icon and name are cleared, so nothing of the row's previous
  // content remains.
  const MasterData::ADVLocation* location = MasterData::ADVLocation::Select(mstADV.location());
  if (_course._icon)
    _course._icon->sprite(location ? SpriteManager::GetSprite(SpriteAtlasID::IconsB, location->iconName()) : nullptr);
  if (_course._nameText) _course._nameText->text(location ? location->name().ToString() : std::string());
  // A level of 0 or less hides the level node; level 3 shows it with the text "Lv.3".
  const bool leveled = mstADV.level() > 0;
  Show(_course._lvRoot, leveled);
  if (leveled && _course._lvText) _course._lvText->text(eng::sys::Format("Lv.{0}", mstADV.level()));
}

void UIMultiItem::SetActive(bool active) {
  Show(_root, active);
}

bool UIMultiItem::IsActive() const {
  return _root != nullptr && _root->activeSelf();
}

void UIMultiItem::SetNewMark(bool shown) {
  Show(_newMarkRoot, shown);
}

void UIMultiItem::SetCursor(bool shown) {
  Show(_cursor, shown);
}

void UIMultiItem::SetNumberText(const std::string& numbers) {
  if (_numberText == nullptr) return;
  Show(_numberText->gameObject(), !numbers.empty());
  _numberText->text(numbers);
}

void UIMultiItem::OnClick(std::function<void(UIMultiItem*)> action) {
  if (_button == nullptr) return;
  // Removing the earlier listeners makes a repeated call replace the action instead of stacking a
  // second one.
  _button->onClick().RemoveAllListeners();
  // The listener keeps a raw pointer to this row, so the row must live as long as its button can
  // be tapped.
  _button->onClick().AddListener([this, action = std::move(action)] { action(this); });
}

std::unique_ptr<UIScrollItemBase> UIMultiItemsRoot::CreateItem() {
  return std::make_unique<UIMultiItem>();
}

}  // namespace World
