#pragma once
// The registry of the master tables, in the fixed order in which they load.
#include <string>
#include <vector>

#include "foundation/Language.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

using SetLanguageDelegate = void (*)(Language);
// Loads the table's asset at the path (or keeps the one loaded before) and makes it the table's container.
using SetTableDelegate = TableLoad (*)(const std::string& path);

struct MasterDataRegistration {
  std::string masterDataName;
  SetLanguageDelegate setLanguageDelegate = nullptr;
  SetTableDelegate setTableDelegate = nullptr;
};

template <class Row>
MasterDataRegistration MasterRegistration() {
  return {Row::kTableName, &Row::SetLanguage, &SetTableFromAsset<Row>};
}

class MasterDataRegistrar {
 public:
  // Built once on first use, in the ordinal order of the upper-cased table names.
  static const std::vector<MasterDataRegistration>& list();
};

}  // namespace MasterData
