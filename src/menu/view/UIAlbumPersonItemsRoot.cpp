/*
 * Supplies the album's person list pages with UIAlbumPersonItem cells.
 */
#include "menu/view/UIAlbumPersonItemsRoot.h"

#include "menu/view/UIAlbumPersonItem.h"

namespace MISC {

std::unique_ptr<UIScrollItemBase> UIAlbumPersonItemsRoot::CreateItem() {
  return std::make_unique<UIAlbumPersonItem>();
}

}  // namespace MISC
