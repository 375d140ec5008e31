#pragma once
// The level-up helpers of Utility: which of the current dragon's specials or abilities rises.
#include "foundation/MasterEnum/Ability.h"
#include "foundation/MasterEnum/Special.h"

namespace MasterData {
class Ability;
class Special;
}  // namespace MasterData

namespace Utility {
// The current dragon's special or ability that a level-up raises: one of its filled slots below the
// top level, drawn uniformly with the shared generator; None when none can rise.
MasterEnum::Special LotteryLevelupSpecial();
MasterEnum::Ability LotteryLevelupAbility();
// The row of the same kind one level higher; none at the top.
const MasterData::Special* SelectNextLevelSpecial(const MasterData::Special& special);
const MasterData::Ability* SelectNextLevelAbility(const MasterData::Ability& ability);
}  // namespace Utility
