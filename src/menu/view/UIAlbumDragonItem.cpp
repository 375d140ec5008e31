/*
 * Shows one album entry in a dragon cell, with blank pictures and texts where the entry holds no
 * dragon data.
 */
#include "menu/view/UIAlbumDragonItem.h"

#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AppPath.h"
#include "foundation/Layout.h"

namespace MISC {

void UIAlbumDragonItem::Bind(eng::Transform* node) {
  _faceIcon = Layout::Require<eng::Image>(node, "FaceIcon");
  _name = Layout::Require<eng::Text>(node, "Name");
  _number = Layout::Require<eng::Text>(node, "Number");
  _rankIcon = Layout::Require<eng::Image>(node, "RankIcon");
  _date = Layout::Require<eng::Text>(node, "Date");
  _favo = Layout::RequireNode(node, "Favo");
}

void UIAlbumDragonItem::Show(int32_t number, const AlbumData::DragonInfo& entry) {
  // May be null; the face, name, rank and contract date then go blank, while the number, album
  // date and favourite mark still come from the arguments.
  const DragonData* dragon = entry.data.get();
  if (_faceIcon != nullptr)
    _faceIcon->sprite(dragon ? SpriteManager::GetSprite(SpriteAtlasID::IconsP, "icon_dragon_" + dragon->IDStr)
                             : nullptr);
  if (_name != nullptr) _name->text(dragon ? dragon->name.value_or("") : "");
  // The position counts from 0, so the first cell reads "No.1".
  if (_number != nullptr) _number->text(eng::sys::Format("No.{0}", number + 1));
  if (_rankIcon != nullptr)
    _rankIcon->sprite(dragon ? SpriteManager::GetSprite(SpriteAtlasID::IconsB, AppPath::RankIconName(dragon->rank))
                             : nullptr);
  if (_date != nullptr) {
    const std::string contract = dragon ? dragon->contractDate.ToString("yyyy/MM/dd") : "";
    // The contract date stands on the left and the entry's own date on the right.
    _date->text(eng::sys::Format("{0} ～ {1}", contract, entry.date.ToString("yyyy/MM/dd")));
  }
  SetFavo(entry.favo);
}

// Separate from Show so that the mark can change without refilling the cell.
void UIAlbumDragonItem::SetFavo(bool favo) {
  ShowNode(_favo, favo);
}

}  // namespace MISC
