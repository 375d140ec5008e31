#pragma once
#include <cstdint>

namespace eng {

enum class KeyCode : int32_t {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,  // also the platform's back key
  Space = 32,
};

}  // namespace eng
