#pragma once
// The PvP ranks; a rank indexes the PvP prize groups and the rank titles.
#include <cstdint>
#include <string>

enum class PvPRank : int32_t { D = 0, C = 1, B = 2, A = 3, S = 4, SS = 5, AC = 6, GC = 7, MaxNum = 8 };

// "D" … "GC"; the number for a value outside the ranks.
std::string ToString(PvPRank rank);
