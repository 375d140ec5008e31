#pragma once
#include <string>

#include "foundation/MasterEnum/Person.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// A character of the stories and the album. speakerIcon is the face in the speaker atlas (empty: no
// face); SPA the sprite-animation data; the offsets place the exclamation mark and the shadow.
#define MASTER_COLUMNS_Person(C) \
  C(MasterEnum::Person, id)      \
  C(int32_t, value)              \
  C(Lstring, name)               \
  C(std::string, albumIcon)      \
  C(std::string, speakerIcon)    \
  C(std::string, SPA)            \
  C(int32_t, SPADir)             \
  C(float, exclamOffset)         \
  C(float, shadowOffsetX)        \
  C(float, shadowOffsetY)        \
  C(float, shadowScale)

class Person {
  MASTER_RECORD(Person, MASTER_COLUMNS_Person)
  MASTER_TABLE(Person, MasterEnum::Person, id)
};
MASTER_TABLE_ALIAS(Person)

}  // namespace MasterData
