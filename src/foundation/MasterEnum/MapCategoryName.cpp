/*
 * Turns a map category into log text.
 */
#include "foundation/MasterEnum/MapCategoryName.h"

namespace MasterEnum {

std::string MapCategoryName(MapCategory category) {
  switch (category) {
    case MapCategory::None: return "None";
    case MapCategory::Cave: return "Cave";
    case MapCategory::Special: return "Special";
    case MapCategory::Ability: return "Ability";
    case MapCategory::MaxNum: return "MaxNum";
  }
  // Reached by a number without a member, which a cast can produce: 7 gives "7" rather than an
  // empty text.
  return std::to_string(static_cast<int32_t>(category));
}

}  // namespace MasterEnum
