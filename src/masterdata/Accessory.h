#pragma once
#include <string>

#include "foundation/MasterEnum/AcceCategory.h"
#include "foundation/MasterEnum/Accessory.h"
#include "masterdata/AccePartsPos.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// A breeder accessory drawn as up to two sprite parts: texN sprite (empty: no part), prioN drawing-order
// offset, spaN sprite animation (empty: a still sprite).
#define MASTER_COLUMNS_Accessory(C)     \
  C(MasterEnum::Accessory, id)          \
  C(int32_t, value)                     \
  C(MasterEnum::AcceCategory, category) \
  C(std::string, tex1)                  \
  C(int32_t, prio1)                     \
  C(std::string, spa1)                  \
  C(std::string, tex2)                  \
  C(int32_t, prio2)                     \
  C(std::string, spa2)

class Accessory {
  MASTER_RECORD(Accessory, MASTER_COLUMNS_Accessory)
  MASTER_TABLE(Accessory, MasterEnum::Accessory, id)

 public:
  AccePartsPos partsPos() const { return partsPos_; }
  static void Preprocess();

 private:
  AccePartsPos partsPos_ = AccePartsPos::Head;
};
MASTER_TABLE_ALIAS(Accessory)

}  // namespace MasterData
