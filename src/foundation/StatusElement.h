#pragma once
#include <cstdint>

// The six statuses; every per-status array is indexed by it.
enum class StatusElement : int32_t { HP = 0, POW = 1, HIT = 2, DEF = 3, AVO = 4, SPD = 5, MaxNum = 6 };
