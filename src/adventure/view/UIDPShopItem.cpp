/*
 * Extends the shop cell with an accessory-type mark, whose node and image are looked up once and
 * then shown or hidden each time a mark is set.
 */
#include "adventure/view/UIDPShopItem.h"

#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/Layout.h"
#include "foundation/SceneObjectExtension.h"

namespace World {

void UIDPShopItem::Initialize(UIScrollItemsRoot* root, eng::GameObject* node) {
  ProductCell::Initialize(root, node);
  if (node == nullptr) return;
  _acceTypeMarkRoot = Layout::RequireNode(node->transform(), "AcceType");
  _acceTypeMark = _acceTypeMarkRoot ? _acceTypeMarkRoot->GetComponent<eng::Image>() : nullptr;
}

void UIDPShopItem::SetAcceTypeMark(const std::string* spriteName) {
  // A null name only hides the node and leaves the old sprite on the image; the next non-null name
  // replaces it.
  SceneObjectExtension::SetActiveAsSafe(_acceTypeMarkRoot, spriteName != nullptr);
  if (spriteName != nullptr && _acceTypeMark != nullptr)
    _acceTypeMark->sprite(SpriteManager::GetSprite(SpriteAtlasID::Common, *spriteName));
}

}  // namespace World
