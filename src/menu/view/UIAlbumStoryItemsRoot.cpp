/*
 * Supplies the album's story list pages with UIAlbumStoryItem cells.
 */
#include "menu/view/UIAlbumStoryItemsRoot.h"

#include "menu/view/UIAlbumStoryItem.h"

namespace MISC {

std::unique_ptr<UIScrollItemBase> UIAlbumStoryItemsRoot::CreateItem() {
  return std::make_unique<UIAlbumStoryItem>();
}

}  // namespace MISC
