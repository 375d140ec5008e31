#pragma once
// Feeds achievement progress by kind: every level of a kind gets the value, each level keeping it at
// its own goal.
#include <cstdint>

#include "foundation/MasterEnum/AchievementKind.h"

class AchievementUtil {
 public:
  static void SetProgress(MasterEnum::AchievementKind kind, int32_t value);
  static void AddProgress(MasterEnum::AchievementKind kind, int32_t amount);
  // The current dragon's filled ability and special slots.
  static void AbilityNum();
  static void SpecialNum();
  // A new contract: the slot counts and the six base statuses of the current dragon.
  static void CheckOnContract();
  // The first Rank level of that arena rank (6: the championship) gets the cleared battles of the
  // rank, or of the current dragon's championship category.
  static void RankProgress(int32_t rank);
  // Completes every FastClear level of that rank whose turn limit the current contract turn is within.
  static void EarlierRankClear(int32_t rank);
};
