#pragma once
#include <string>
#include <vector>

#include "foundation/MasterEnum/Tutorial.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// A tutorial page. explain is split at line feeds into at most five shown lines; the decoration texts
// label the page's layout, one array per language.
#define MASTER_COLUMNS_Tutorial(C)         \
  C(MasterEnum::Tutorial, id)              \
  C(int32_t, value)                        \
  C(std::string, picture)                  \
  C(Lstring, title)                        \
  C(Lstring, explain)                      \
  C(std::vector<std::string>, decoTextsJP) \
  C(std::vector<std::string>, decoTextsEN)

class Tutorial {
  MASTER_RECORD(Tutorial, MASTER_COLUMNS_Tutorial)
  MASTER_TABLE(Tutorial, MasterEnum::Tutorial, id)
};
MASTER_TABLE_ALIAS(Tutorial)

}  // namespace MasterData
