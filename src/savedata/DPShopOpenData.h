#pragma once
// Products opened in the daily-point shop's five tabs.
#include <cstdint>
#include <memory>
#include <vector>

#include "savedata/SaveFormat.h"

class DPShopOpenData {
 public:
  class OpenProduct {
   public:
    int32_t masterID = 0;
    bool newMark = false;
  };
  using ProductList = std::vector<std::shared_ptr<OpenProduct>>;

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
};

void Serialize(SaveWriter& w, const DPShopOpenData& v);
void Deserialize(const SaveNode& n, DPShopOpenData& v);
void Serialize(SaveWriter& w, const DPShopOpenData::OpenProduct& v);
void Deserialize(const SaveNode& n, DPShopOpenData::OpenProduct& v);
