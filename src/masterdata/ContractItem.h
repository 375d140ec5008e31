#pragma once
#include <string>

#include "foundation/MasterEnum/ContractItem.h"
#include "foundation/MasterEnum/Item.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// The object a contract item places in the garden.
#define MASTER_COLUMNS_ContractItem(C) \
  C(MasterEnum::ContractItem, id)      \
  C(int32_t, value)                    \
  C(std::string, SPA)                  \
  C(int32_t, position)                 \
  C(MasterEnum::Item, itemID)          \
  C(Lstring, getText)

class ContractItem {
  MASTER_RECORD(ContractItem, MASTER_COLUMNS_ContractItem)
  MASTER_TABLE(ContractItem, MasterEnum::ContractItem, id)

 public:
  // The row placed by a contract item, or none.
  static const ContractItem* Select(MasterEnum::Item itemID);
  static void Preprocess();
};
MASTER_TABLE_ALIAS(ContractItem)

}  // namespace MasterData
