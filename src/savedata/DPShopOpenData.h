#pragma once
// Products opened in the daily-point shop's five tabs.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/MasterEnum/ItemCategory.h"
#include "savedata/SaveFormat.h"
#include "savedata/ShopOpenProduct.h"

class DPShopOpenData {
 public:
  using OpenProduct = ShopOpenProduct;
  using ProductList = ShopOpenProduct::List;

  bool existsAnyNewAcce = false;
  bool existsAnyNewContract = false;
  bool existsAnyNewAbility = false;
  bool existsAnyNewSpecial = false;
  bool existsAnyNewMap = false;
  ProductList openedAcceList;
  ProductList openedContractList;
  ProductList openedAbilityList;
  ProductList openedSpecialList;
  ProductList openedMapList;

  bool existsAnyNewProduct() const {
    return existsAnyNewAcce || existsAnyNewContract || existsAnyNewAbility || existsAnyNewSpecial || existsAnyNewMap;
  }

  // Every product of the daily-point shop's order list, unmarked.
  void Initialize();
  // The products of the order list that the lists lack, marked new; true when any.
  bool OpenNewItemWhenReleaseVerUp();

  void RemoveAcceNewMarks() { existsAnyNewAcce = false; }
  void RemoveContractNewMarks() { existsAnyNewContract = false; }
  void RemoveAbilityNewMarks() { existsAnyNewAbility = false; }
  void RemoveSpecialNewMarks() { existsAnyNewSpecial = false; }
  void RemoveMapNewMarks() { existsAnyNewMap = false; }

 private:
  // The list and tab flag of an item category; none for a category the shop does not sell.
  std::pair<ProductList*, bool*> TabOf(MasterEnum::ItemCategory category);
};

void Serialize(SaveWriter& w, const DPShopOpenData& v);
void Deserialize(const SaveNode& n, DPShopOpenData& v);
