#pragma once
// Products opened in the garden shop's four tabs.
#include <cstdint>
#include <memory>
#include <vector>

#include "savedata/SaveFormat.h"

class ShopOpenData {
 public:
  class OpenProduct {
   public:
    int32_t masterID = 0;
    bool newMark = false;
  };
  using ProductList = std::vector<std::shared_ptr<OpenProduct>>;

  bool existsAnyNewRod = false;
  bool existsAnyNewFood = false;
  bool existsAnyNewAbility = false;
  bool existsAnyNewSpecial = false;
  ProductList openedRodList;
  ProductList openedFoodList;
  ProductList openedAbilityList;
  ProductList openedSpecialList;
};

void Serialize(SaveWriter& w, const ShopOpenData& v);
void Deserialize(const SaveNode& n, ShopOpenData& v);
void Serialize(SaveWriter& w, const ShopOpenData::OpenProduct& v);
void Deserialize(const SaveNode& n, ShopOpenData::OpenProduct& v);
