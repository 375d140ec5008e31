#pragma once
#include <cstdint>

// The outcome of one advert shown.
enum class AdResult : int32_t { None = 0, Successed = 1, Failed = 2, Skipped = 3 };
