/*
 * Draws a medal cell from the nodes that Bind looked up, with Show setting the icon and the new
 * mark together.
 */
#include "menu/view/UIRecordMedalItem.h"

#include "app/ImageExtension.h"
#include "app/SpriteAtlas.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/Layout.h"
#include "masterdata/Medal.h"

namespace MISC {

void UIRecordMedalItem::Bind(eng::Transform* node) {
  _icon = Layout::Require<eng::Image>(node, "Icon");
  _newMark = Layout::RequireNode(node, "NewMark");
}

void UIRecordMedalItem::Show(const MasterData::Medal& medal, bool held, bool newMark) {
  // The atlas and the sprite name must switch together, as the placeholder is taken from the
  // common atlas. An atlas that fails to load gives a null sprite.
  SpriteAtlas* atlas = SpriteManager::GetOrLoadAtlas(held ? SpriteAtlasID::IconsB : SpriteAtlasID::Common);
  const std::string name = held ? medal.iconName() : "icon_pict_book_05";
  if (_icon != nullptr) ImageExtension::SetSpriteAndAdjustSize(_icon, atlas ? atlas->GetSprite(name) : nullptr);
  SetNewMark(newMark);
}

void UIRecordMedalItem::SetNewMark(bool shown) {
  ShowNode(_newMark, shown);
}

}  // namespace MISC
