/*
 * Supplies the album's dragon list pages with UIAlbumDragonItem cells.
 */
#include "menu/view/UIAlbumDragonItemsRoot.h"

#include "menu/view/UIAlbumDragonItem.h"

namespace MISC {

std::unique_ptr<UIScrollItemBase> UIAlbumDragonItemsRoot::CreateItem() {
  return std::make_unique<UIAlbumDragonItem>();
}

}  // namespace MISC
