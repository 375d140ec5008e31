#include "foundation/BattleRandom.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/sys/Format.h"

namespace Battle {
namespace {
std::string Frame(const eng::CallSite& caller) {
  std::string_view file = caller.file;
  if (const size_t slash = file.rfind('/'); slash != std::string_view::npos) file.remove_prefix(slash + 1);
  return eng::sys::Format("{0} ({1}:{2})", caller.function, file, caller.line);
}
}  // namespace

eng::ProcessStatic<Xorshift> BattleRandom::_rnd{Xorshift(0)};
eng::ProcessStatic<bool> BattleRandom::_log{false};
eng::ProcessStatic<int32_t> BattleRandom::_ID{0};
eng::ProcessStatic<int64_t> BattleRandom::_draws{0};

void BattleRandom::Initialize(int32_t seed, int32_t /*id*/, bool log) {
  *_rnd = Xorshift(static_cast<uint64_t>(static_cast<int64_t>(seed)));
  *_log = log;
  *_draws = 0;
}

float BattleRandom::value(eng::CallSite caller) {
  const float v = _rnd->Value();
  ++*_draws;
  if (*_log) {
    eng::Log::Info(
        eng::sys::Format("## BattleRandom{0}.value = {1} ... {2}\n--- {3}", *_ID, v, _rnd->ToString(), Frame(caller)));
  }
  return v;
}

int32_t BattleRandom::Range(int32_t min, int32_t max, eng::CallSite caller) {
  const int32_t r = _rnd->Next(min, max);
  ++*_draws;
  if (*_log) {
    eng::Log::Info(eng::sys::Format("## BattleRandom{0}.Range({1}, {2}) = {3} ... {4}\n--- {5}", *_ID, min, max, r,
                                    _rnd->ToString(), Frame(caller)));
  }
  return r;
}

int32_t BattleRandom::Index(int32_t n, eng::CallSite caller) {
  if (n < 1) return -1;
  return std::min(Range(0, n, caller), n - 1);
}

float BattleRandom::Range(float min, float max, eng::CallSite caller) {
  const float r = min + (max - min) * _rnd->Value();
  ++*_draws;
  if (*_log) {
    eng::Log::Info(eng::sys::Format("## BattleRandom{0}.Range({1}, {2}) = {3} ... {4}\n--- {5}", *_ID, min, max, r,
                                    _rnd->ToString(), Frame(caller)));
  }
  return r;
}

}  // namespace Battle
