#pragma once
// A page of the album's person list: its cells "Item0", "Item1", ….
#include <memory>

#include "engine/core/ComponentType.h"
#include "ui/UIScrollItemsRoot.h"

namespace MISC {

class UIAlbumPersonItemsRoot : public UIScrollItemsRoot {
  ENG_COMPONENT(MISC::UIAlbumPersonItemsRoot)

 protected:
  std::unique_ptr<UIScrollItemBase> CreateItem() override;
};

}  // namespace MISC
