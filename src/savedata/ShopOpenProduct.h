#pragma once
// A product opened in a shop tab, as both the garden shop and the daily-point shop keep it.
#include <cstdint>
#include <memory>
#include <vector>

#include "savedata/SaveFormat.h"

class ShopOpenProduct {
 public:
  int32_t masterID = 0;
  bool newMark = false;

  using List = std::vector<std::shared_ptr<ShopOpenProduct>>;
  static std::shared_ptr<ShopOpenProduct> Make(int32_t masterID, bool newMark);
  static bool Contains(const List& list, int32_t masterID);
};

void Serialize(SaveWriter& w, const ShopOpenProduct& v);
void Deserialize(const SaveNode& n, ShopOpenProduct& v);
