#pragma once
// The text front end's view of a running battle: one line per frame that ran ticks, with each
// fighter's HP, attack wait and action; and the battle scene's lines on the screen.
#include <cstdint>
#include <ostream>
#include <string>

namespace Battle {
class BattleCtrl;
}

class BattleTextView {
 public:
  explicit BattleTextView(std::ostream& out) : _out(out) {}
  void OnFrame(const Battle::BattleCtrl& battle);
  // The phase, round clock (whole seconds), speed and pause, then a line per fighter with its name,
  // HP and action: what changes only when the player could see it change.
  static std::string Describe(const Battle::BattleCtrl& battle);

 private:
  std::ostream& _out;
  int64_t _frame = 0;
  int64_t _lastTick = -1;
};
