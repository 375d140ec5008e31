#pragma once
// Foods of each limit level eaten under the current contract.
#include <cstdint>

#include "savedata/SaveFormat.h"

namespace MasterData {
class Item;
}

class FoodConsumeData {
 public:
  int32_t normal = 0;
  int32_t rare = 0;
  int32_t king = 0;

  // Counts eaten foods of the item's limit level (unlimited foods are not counted).
  void Consume(const MasterData::Item& mstItem, int32_t num);
  // Foods of that limit level the current dragon may still eat at its rank; never below 0.
  int32_t GetUsableNum(int32_t foodLimitLv) const;
  void Reset() { normal = rare = king = 0; }
};

void Serialize(SaveWriter& w, const FoodConsumeData& v);
void Deserialize(const SaveNode& n, FoodConsumeData& v);
