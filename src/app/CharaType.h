#pragma once
#include <cstdint>

// The kinds of character a stand point can hold.
enum class CharaType : int32_t { None = 0, Breeder = 1, SizeM = 2, Lucky = 3 };

const char* CharaTypeText(CharaType type);
