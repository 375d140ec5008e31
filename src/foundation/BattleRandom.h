#pragma once
// The battle's seeded random source: every chance that shapes a battle's outcome is drawn here, so the
// same seed and inputs replay the same battle. Each draw advances the generator exactly once.
#include <cstdint>

#include "engine/core/CallSite.h"
#include "engine/core/ProcessStatic.h"
#include "foundation/Xorshift.h"

namespace Battle {

class BattleRandom {
 public:
  // The seed is widened with its sign, so a negative seed sets all high bits. The id is not kept.
  static void Initialize(int32_t seed, int32_t id, bool log);

  // In [0, 1], both ends.
  static float value(eng::CallSite caller = eng::CallSite::current());
  // min + trunc((max - min) * value); max itself when value is exactly 1.
  static int32_t Range(int32_t min, int32_t max, eng::CallSite caller = eng::CallSite::current());
  // min + (max - min) * value, in single precision.
  static float Range(float min, float max, eng::CallSite caller = eng::CallSite::current());
  // A position in a list of n: one Range(0, n) draw, its rare result n taken as the last position.
  // With n below 1 there is nothing to pick: -1, and nothing is drawn.
  static int32_t Index(int32_t n, eng::CallSite caller = eng::CallSite::current());

  // Draws since the last Initialize, and the generator's state: what a replay compares.
  static int64_t drawCount() { return *_draws; }
  static const Xorshift& generator() { return *_rnd; }

 private:
  // A fixed seed until the first battle starts, so an early draw is reproducible rather than a crash.
  static eng::ProcessStatic<Xorshift> _rnd;
  static eng::ProcessStatic<bool> _log;
  static eng::ProcessStatic<int32_t> _ID;
  static eng::ProcessStatic<int64_t> _draws;
};

}  // namespace Battle
