/*
 * Maps each character kind to a fixed text.
 */
#include "app/CharaType.h"

const char* CharaTypeText(CharaType type) {
  switch (type) {
    case CharaType::None: return "None";
    case CharaType::Breeder: return "Breeder";
    case CharaType::SizeM: return "SizeM";
    case CharaType::Lucky: return "Lucky";
  }
  // A value outside the enumerators, such as a cast 7, ends up here.
  return "None";
}
