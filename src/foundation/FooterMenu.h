#pragma once
#include <cstdint>

#include "engine/core/Flags.h"

// The footer's scene buttons (bit values).
enum class FooterMenu : int32_t {
  _None = 0,
  Garden = 1,
  Adventure = 2,
  Areana = 4,
  MISC = 8,
  _All = 15,
};
ENG_FLAGS(FooterMenu)
