/*
 * Shows a person's album picture and new mark in a cell, or a placeholder picture when given no
 * person.
 */
#include "menu/view/UIAlbumPersonItem.h"

#include "app/ImageExtension.h"
#include "app/SpriteAtlas.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/Layout.h"
#include "masterdata/Person.h"

namespace MISC {

void UIAlbumPersonItem::Bind(eng::Transform* node) {
  _icon = Layout::Require<eng::Image>(node, "Icon");
  _newMark = Layout::RequireNode(node, "NewMark");
}

void UIAlbumPersonItem::Show(const MasterData::Person* person, bool newMark) {
  // The placeholder lives in the Common atlas and the portraits in Person, so atlas and sprite
  // name must be chosen by the same test.
  SpriteAtlas* atlas = SpriteManager::GetOrLoadAtlas(person ? SpriteAtlasID::Person : SpriteAtlasID::Common);
  const std::string name = person ? person->albumIcon() : "icon_pict_book_05";
  if (_icon != nullptr) ImageExtension::SetSpriteAndAdjustSize(_icon, atlas ? atlas->GetSprite(name) : nullptr);
  // A placeholder never carries the new mark, whatever the caller passes.
  SetNewMark(person != nullptr && newMark);
}

void UIAlbumPersonItem::SetNewMark(bool shown) {
  ShowNode(_newMark, shown);
}

}  // namespace MISC
