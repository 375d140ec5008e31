/*
 * Builds products for shop lists and looks them up by master ID. Entries are shared pointers that
 * may be null.
 */
#include "savedata/ShopOpenProduct.h"

#include <algorithm>

namespace {
// Positional format: the members are named by order alone, masterID first and newMark second.
const savefmt::PositionalFormat kShopOpenProductFormat{&ShopOpenProduct::masterID, &ShopOpenProduct::newMark};
}  // namespace

SAVE_RECORD_FORMAT(ShopOpenProduct, kShopOpenProductFormat)

std::shared_ptr<ShopOpenProduct> ShopOpenProduct::Make(int32_t masterID, bool newMark) {
  auto product = std::make_shared<ShopOpenProduct>();
  product->masterID = masterID;
  product->newMark = newMark;
  return product;
}

bool ShopOpenProduct::Contains(const List& list, int32_t masterID) {
  // A null entry is skipped, and an empty list contains nothing.
  return std::any_of(list.begin(), list.end(), [masterID](const auto& p) { return p && p->masterID == masterID; });
}
