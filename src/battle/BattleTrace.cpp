/*
 * Collects trace lines, each prefixed with its tick, while enabled is set.
 */
#include "battle/BattleTrace.h"

namespace Battle {

void BattleTrace::Add(int32_t tick, std::string_view line) {
  if (!enabled) return;
  lines.push_back(std::to_string(tick) + " " + std::string(line));
}

}  // namespace Battle
