#pragma once
// An operator's answer for one tick.
#include <cstdint>

namespace Battle {

enum class InputCommandType : int32_t { None = 0, PushSpecial0 = 1, PushSpecial1 = 2, PushSpecial2 = 3, PushPause = 4 };

}  // namespace Battle
