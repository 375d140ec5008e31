/*
 * Adds one weight to a running total, stopping at the nearer 32-bit limit.
 */
#include "masterdata/RateTotal.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace MasterData {

int32_t AddRate(int32_t total, int64_t rate, const char* table) {
  // Widened before adding, so the overflow is visible: 2147483647 + 1 is 2147483648 here and comes
  // back as 2147483647.
  int64_t sum = static_cast<int64_t>(total) + rate;
  if (sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min()) {
    eng::Log::Warning(std::string(table) + ": the sum of the weights leaves the 32-bit range; clamped");
    return sum > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
  }
  return static_cast<int32_t>(sum);
}

}  // namespace MasterData
