#pragma once
// The text front end's `battle` command: a battle played by hand from the command line, with the
// left side's specials, pause, retire and speed on the battle scene's buttons. It comes back to the
// BattlePrepare scene.
#include <optional>
#include <string>
#include <string_view>

class BattleStart {
 public:
  // "DRAGONS" puts the saved current dragon against DRAGONS; "DRAGONS vs DRAGONS" gives both sides.
  // Dragons are enemy:ID or random:SEED, comma-separated. Why not, when the battle cannot start.
  static std::optional<std::string> Start(std::string_view arguments);
};
