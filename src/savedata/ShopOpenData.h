#pragma once
// Products opened in the garden shop's four tabs.
#include <cstdint>
#include <memory>
#include <vector>

#include "savedata/SaveFormat.h"
#include "savedata/ShopOpenProduct.h"

class ShopOpenData {
 public:
  using OpenProduct = ShopOpenProduct;
  using ProductList = ShopOpenProduct::List;

  bool existsAnyNewRod = false;
  bool existsAnyNewFood = false;
  bool existsAnyNewAbility = false;
  bool existsAnyNewSpecial = false;
  ProductList openedRodList;
  ProductList openedFoodList;
  ProductList openedAbilityList;
  ProductList openedSpecialList;

  bool existsAnyNewProduct() const {
    return existsAnyNewRod || existsAnyNewFood || existsAnyNewAbility || existsAnyNewSpecial;
  }

  // The products of a Shop skill at level 1, none marked new.
  void Initialize();
  // One product of a Shop level just reached; a rod the player already owns comes unmarked.
  void OpenNewRod(int32_t id);
  void OpenNewFood(int32_t id);
  void OpenNewAbility(int32_t id);
  void OpenNewSpecial(int32_t id);
  // Every product the current Shop level allows that the lists lack, marked new; true when any.
  bool OpenNewItemWhenReleaseVerUp();
  bool IsFoodOpened(int32_t id) const;

  void RemoveRodNewMarks() { existsAnyNewRod = false; }
  void RemoveFoodNewMarks() { existsAnyNewFood = false; }
  void RemoveAbilityNewMarks() { existsAnyNewAbility = false; }
  void RemoveSpecialNewMarks() { existsAnyNewSpecial = false; }
};

void Serialize(SaveWriter& w, const ShopOpenData& v);
void Deserialize(const SaveNode& n, ShopOpenData& v);
