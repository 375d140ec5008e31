#pragma once
#include <string>

#include "foundation/MasterEnum/MapCategory.h"

namespace MasterEnum {

// The member's name, as log lines show it; the number for a value without a member.
std::string MapCategoryName(MapCategory category);

}  // namespace MasterEnum
