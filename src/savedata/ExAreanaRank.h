/*
 * Numbers the ranks upwards from 0, for comparison and indexing.
 */
#pragma once
#include <cstdint>

enum class ExAreanaRank : int32_t { D = 0, C = 1, B = 2, A = 3, S = 4, SS = 5 };
