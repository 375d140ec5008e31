#pragma once
// The text front end's `battle` command: a battle played by hand from the command line, with the
// left side's specials, pause, retire and speed on the battle scene's buttons. It comes back to the
// BattlePrepare scene.
#include <string_view>

#include "engine/core/Result.h"

class BattleStart {
 public:
  // "DRAGONS" puts the saved current dragon against DRAGONS; "DRAGONS vs DRAGONS" gives both sides.
  // Dragons are enemy:ID or random:SEED, comma-separated. Fails with the reason the battle cannot start.
  static eng::Result<> Start(std::string_view arguments);
};
