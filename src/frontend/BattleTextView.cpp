#include "frontend/BattleTextView.h"

#include <cstdio>
#include <string>

#include "battle/BattleCtrl.h"
#include "masterdata/DragonRace.h"
#include "savedata/DragonData.h"

namespace {
const char* ActionName(const Battle::Action* action) {
  if (action == nullptr || action->done) return "idle";
  switch (action->kind()) {
    case Battle::Action::Kind::Beat: return "beat";
    case Battle::Action::Kind::Counter: return "counter";
    case Battle::Action::Kind::Special: return "special";
  }
  return "idle";
}

const char* PhaseName(Battle::BattleSequence s) {
  static const char* const kNames[] = {"Initial",      "RoundStart", "InCombat",   "Revive",
                                       "FinishEffect", "OutLooser",  "RoundBreak", "Ending"};
  const auto i = static_cast<size_t>(s);
  return i < sizeof kNames / sizeof kNames[0] ? kNames[i] : "?";
}
}  // namespace

void BattleTextView::OnFrame(const Battle::BattleCtrl& battle) {
  ++_frame;
  if (battle.tickCount() == _lastTick) return;
  _lastTick = battle.tickCount();
  char line[256];
  std::snprintf(line, sizeof line, "frame %lld tick %lld %s time %.1f", static_cast<long long>(_frame),
                static_cast<long long>(_lastTick), PhaseName(battle.sequence()), battle.roundTime().time());
  _out << line;
  for (int32_t i = 0; i < Battle::BattleCtrl::TeamMaxNum; ++i) {
    const Battle::DragonCtrl& d = battle.GetDragonCtrl(i);
    const Battle::DragonStatus& s = d.status();
    const auto* race = d.dragonData().raceData;
    std::snprintf(line, sizeof line, " | %s %s HP %d/%d wait %.2f %s", i == 0 ? "L" : "R",
                  race != nullptr ? static_cast<const std::string&>(race->name()).c_str() : "?",
                  static_cast<int>(s.HP()), static_cast<int>(s.MaxHP()), d.waitTime().remain(), ActionName(d.actoin()));
    _out << line;
  }
  _out << '\n';
}
