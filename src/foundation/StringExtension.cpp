/*
 * Counts the lines of a text; empty text has one.
 */
#include "foundation/StringExtension.h"

#include <algorithm>

int32_t StringExtension::CalcLineNum(std::string_view text) {
  return 1 + static_cast<int32_t>(std::count(text.begin(), text.end(), '\n'));
}
