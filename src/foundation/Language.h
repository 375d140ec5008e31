#pragma once
#include <cstdint>

// The two languages of every text; the value selects the column of a two-language text.
enum class Language : int32_t { JP = 0, EN = 1, MaxNum = 2 };
