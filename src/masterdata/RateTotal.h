#pragma once
// Sums of lottery weights. Weights come from the data; a sum beyond 32 bits is clamped with a warning
// instead of wrapping, so a draw never sees a negative total made of positive weights.
#include <cstdint>

namespace MasterData {

// total + rate, clamped to the 32-bit range; `table` names the table in the warning.
int32_t AddRate(int32_t total, int64_t rate, const char* table);

}  // namespace MasterData
