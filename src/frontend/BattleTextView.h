#pragma once
// The text front end's view of a running battle: one line per frame that ran ticks, with each
// fighter's HP, attack wait and action.
#include <cstdint>
#include <ostream>

namespace Battle {
class BattleCtrl;
}

class BattleTextView {
 public:
  explicit BattleTextView(std::ostream& out) : _out(out) {}
  void OnFrame(const Battle::BattleCtrl& battle);

 private:
  std::ostream& _out;
  int64_t _frame = 0;
  int64_t _lastTick = -1;
};
