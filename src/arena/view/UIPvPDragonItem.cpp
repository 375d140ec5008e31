/*
 * Binds one team place's widgets and fills them from a team entry, or blanks them when there is no
 * dragon. Initialize must come before Show, which skips widgets that were not bound. The cursor is
 * switched separately, so refilling a place does not change its selection.
 */
#include "arena/view/UIPvPDragonItem.h"

#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AppPath.h"
#include "foundation/Layout.h"
#include "savedata/DragonData.h"
#include "ui/UIButton.h"

namespace Areana {

void UIPvPDragonItem::Initialize(eng::Transform* node, int32_t index, std::function<void()> onClick) {
  // Stored before the null test, so a place without a node still knows its index.
  _itemIndex = index;
  if (node == nullptr) return;
  _root = node->gameObject();
  _button = _root->GetComponent<UIButton>();
  _faceIcon = Layout::Require<eng::Image>(node, "FaceIcon");
  _cursor = Layout::RequireNode(node, "Cursor");
  _name = Layout::Require<eng::Text>(node, "Name");
  _number = Layout::Require<eng::Text>(node, "Number");
  _rankIcon = Layout::Require<eng::Image>(node, "RankIcon");
  _date = Layout::Require<eng::Text>(node, "Date");
  if (_number) _number->text(eng::sys::Format("No.{0}", index + 1));
  // Adds to the button's listeners without clearing them, so binding the same node twice would run
  // the click action twice per tap.
  if (_button) _button->onClick().AddListener(std::move(onClick));
  SetCursor(false);
}

void UIPvPDragonItem::Show(const std::shared_ptr<PvPMember::DragonInfo>& entry) {
  // An entry whose data is null counts as empty too. A non-null dragon therefore implies a
  // non-null entry, which the date text below relies on.
  const DragonData* dragon = entry ? entry->data.get() : nullptr;
  if (_faceIcon) {
    _faceIcon->gameObject()->SetActive(dragon != nullptr);
    if (dragon) _faceIcon->sprite(SpriteManager::GetSprite(SpriteAtlasID::IconsP, "icon_dragon_" + dragon->IDStr));
  }
  if (_rankIcon) {
    _rankIcon->gameObject()->SetActive(dragon != nullptr);
    if (dragon) _rankIcon->sprite(SpriteManager::GetSprite(SpriteAtlasID::IconsB, AppPath::RankIconName(dragon->rank)));
  }
  if (_name) _name->text(dragon ? dragon->name.value_or(std::string()) : std::string());
  if (_date) {
    _date->text(dragon ? eng::sys::Format("{0} ～ {1}", dragon->contractDate.ToString("yyyy/MM/dd"),
                                          entry->date.ToString("yyyy/MM/dd"))
                       : std::string());
  }
}

void UIPvPDragonItem::SetCursor(bool shown) {
  if (_cursor) _cursor->SetActive(shown);
}

}  // namespace Areana
