#pragma once
// Foods of each limit level eaten under the current contract.
#include <cstdint>

#include "savedata/SaveFormat.h"

class FoodConsumeData {
 public:
  int32_t normal = 0;
  int32_t rare = 0;
  int32_t king = 0;
};

void Serialize(SaveWriter& w, const FoodConsumeData& v);
void Deserialize(const SaveNode& n, FoodConsumeData& v);
