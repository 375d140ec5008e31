#pragma once
#include <cstdint>

// Where an accessory sits on the character.
enum class AccePartsPos : int32_t { Head = 0, Body = 1, Side = 2, MaxNum = 3 };
