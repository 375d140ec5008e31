/*
 * Renders a battle as text in two ways: Describe gives a snapshot of the current state, and
 * OnFrame streams one line for each frame in which the battle's tick count moved. Both only read
 * the battle and share the same name lookups. Lines are built in a fixed buffer through snprintf,
 * which cuts off what doesn't fit.
 */
#include "frontend/BattleTextView.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "battle/BattleCtrl.h"
#include "foundation/VarietyParam.h"
#include "masterdata/DragonRace.h"
#include "savedata/DragonData.h"

namespace {
const char* ActionName(const Battle::Action* action) {
  // An action that is done may still be attached to the fighter, so it counts as idle just like
  // none at all.
  if (action == nullptr || action->done) return "idle";
  switch (action->kind()) {
    case Battle::Action::Kind::Beat: return "beat";
    case Battle::Action::Kind::Counter: return "counter";
    case Battle::Action::Kind::Special: return "special";
  }
  return "idle";
}

const char* PhaseName(Battle::BattleSequence s) {
  // Indexed by the enum's value, so the names must stay in the order of Battle::BattleSequence. A
  // value beyond the table, or a negative one turned huge by the cast, gives "?".
  static const char* const kNames[] = {"Initial",      "RoundStart", "InCombat",   "Revive",
                                       "FinishEffect", "OutLooser",  "RoundBreak", "Ending"};
  const auto i = static_cast<size_t>(s);
  return i < sizeof kNames / sizeof kNames[0] ? kNames[i] : "?";
}

const char* RaceName(const Battle::DragonCtrl& d) {
  const auto* race = d.dragonData().raceData;
  return race != nullptr ? static_cast<const std::string&>(race->name()).c_str() : "?";
}
}  // namespace

std::string BattleTextView::Describe(const Battle::BattleCtrl& battle) {
  const auto& speeds = VarietyParam::instance().BattleGameSpeedArray;
  // The selected speed is an index into the table of speeds. One outside the table is shown as x1.
  const size_t speed = static_cast<size_t>(battle.selectedGameSpeed());
  char line[256];
  // The clock is rounded up, so 12.2 seconds left reads 13 and 0 appears only when no time
  // remains.
  std::snprintf(line, sizeof line, "battle: %s  round %d  time %d  speed x%g%s\n", PhaseName(battle.sequence()),
                battle.rounds(), static_cast<int>(std::ceil(battle.roundTime().time())),
                speed < speeds.size() ? static_cast<double>(speeds[speed]) : 1.0, battle.pause() ? "  paused" : "");
  std::string out = line;
  for (int32_t i = 0; i < Battle::BattleCtrl::TeamMaxNum; ++i) {
    const Battle::DragonCtrl& d = battle.GetDragonCtrl(i);
    const Battle::DragonStatus& s = d.status();
    std::snprintf(line, sizeof line, "battle %s: %s \"%s\" HP %d/%d %s\n", i == 0 ? "left" : "right", RaceName(d),
                  d.dragonData().name.value_or("").c_str(), static_cast<int>(s.HP()), static_cast<int>(s.MaxHP()),
                  ActionName(d.actoin()));
    out += line;
  }
  return out;
}

void BattleTextView::OnFrame(const Battle::BattleCtrl& battle) {
  // Counted before the early return, so frames without a tick still use up a number and the
  // printed frame numbers can have gaps. The last tick starts at -1, which lets tick 0 be printed.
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
    std::snprintf(line, sizeof line, " | %s %s HP %d/%d wait %.2f %s", i == 0 ? "L" : "R", RaceName(d),
                  static_cast<int>(s.HP()), static_cast<int>(s.MaxHP()), d.waitTime().remain(), ActionName(d.actoin()));
    _out << line;
  }
  _out << '\n';
}
