#pragma once
#include <string>

#include "foundation/MasterEnum/ADVLocation.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// A place on the world map. appearRate 0 or more marks a rare location and is its percent chance to
// appear at each rare-destination draw; a negative value marks an ordinary one.
#define MASTER_COLUMNS_ADVLocation(C) \
  C(MasterEnum::ADVLocation, id)      \
  C(int32_t, value)                   \
  C(Lstring, name)                    \
  C(Lstring, helpText)                \
  C(std::string, iconName)            \
  C(int32_t, appearRate)              \
  C(Lstring, appearMsg)               \
  C(int32_t, releaseVer)

class ADVLocation {
  MASTER_RECORD(ADVLocation, MASTER_COLUMNS_ADVLocation)
  MASTER_TABLE(ADVLocation, MasterEnum::ADVLocation, id)

 public:
  bool rareLocation() const { return rareLocation_; }
  static void Preprocess();

 private:
  bool rareLocation_ = false;
};
MASTER_TABLE_ALIAS(ADVLocation)

}  // namespace MasterData
