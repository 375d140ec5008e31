/*
 * Declares the pause reasons as flag values, with None as zero.
 */
#pragma once
#include <cstdint>

#include "engine/core/Flags.h"

namespace Battle {

enum class PauseFlag : int32_t { None = 0, PauseButton = 1 };

}  // namespace Battle

ENG_FLAGS(Battle::PauseFlag)
