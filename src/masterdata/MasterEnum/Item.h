#pragma once
#include <cstdint>

namespace MasterEnum {

// Values of members not named here are carried as values from the data (717 ids up to 2943).
enum class Item : int32_t {
  None = 0,
  Item_0501 = 501,
  Item_0502 = 502,
  Item_0713 = 713,
  Item_0900 = 900,
  Item_0950 = 950,
  MaxNum = 2944,
};

}  // namespace MasterEnum
