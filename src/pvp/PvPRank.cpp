/*
 * Gives a rank its short name; the table must keep one entry per rank up to MaxNum, so 7 gives
 * "GC" and 8 gives "8".
 */
#include "pvp/PvPRank.h"

std::string ToString(PvPRank rank) {
  static const char* const names[] = {"D", "C", "B", "A", "S", "SS", "AC", "GC"};
  const auto value = static_cast<int32_t>(rank);
  if (value >= 0 && value < static_cast<int32_t>(PvPRank::MaxNum)) return names[value];
  return std::to_string(value);
}
