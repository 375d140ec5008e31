#pragma once
#include <cstdint>

// Which look the player plays: the boy or the girl.
enum class Sex : int32_t { Male = 0, Female = 1 };
