/*
 * Gathers small independent helpers for numbers, random draws and scene paths. The draws come in
 * two families, one on eng::Random and one on Battle::BattleRandom, and battle code has to use the
 * latter to stay on its own generator.
 */
#include "app/Utility.h"

#include <cmath>
#include <limits>

#include "battle/BattleRandom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/sys/Parse.h"

// ---- Numbers ----

int32_t Utility::RoundToInt(float v) {
  const float shifted = v + 0.5f;
  // Casting NaN or an out-of-range float to int is undefined, so these cases are settled first. In
  // range, the cast drops the fraction: 2.5 becomes 3.0 and gives 3, 2.4 becomes 2.9 and gives 2.
  if (std::isnan(shifted)) return 0;
  if (shifted >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (shifted <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(shifted);
}

int32_t Utility::ConvertVersionAtoI(std::string_view text) {
  if (text.empty()) return 0;
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  // Wrapping unsigned arithmetic: a text with many parts overflows predictably instead of undefinedly.
  uint32_t result = 0;
  uint32_t weight = 1;
  // Runs from the last part, so "1.2.3" gives 3 + 2000 + 1000000 = 1002003. An unparsable part
  // adds nothing but keeps its place. Results compare sensibly only between texts with equally
  // many parts.
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    if (auto value = eng::sys::Parse::Int32(*part)) result += weight * static_cast<uint32_t>(*value);
    weight *= 1000u;
  }
  return static_cast<int32_t>(result);
}

// `bit` is a mask, not a position: clearing 4 from 5 leaves 1.
uint8_t Utility::SetBitFlag(uint8_t flag, uint8_t bit, bool on) {
  return on ? static_cast<uint8_t>(flag | bit) : static_cast<uint8_t>(flag & ~bit);
}

// ---- Random draws ----

bool Utility::RandomRateCheck(int32_t rate0to100) {
  // The comparison below includes equality, so a draw of exactly 0 would pass a zero rate.
  if (rate0to100 == 0) return false;
  return eng::Random::value() <= static_cast<float>(rate0to100) / 100.0f;
}

bool Utility::RandomRateCheck(float rate0to1) {
  return eng::Random::Range(0.0f, 0.999f) < rate0to1;
}

bool Utility::BattleRandomRateCheck(float rate0to1) {
  return Battle::BattleRandom::Range(0.0f, 0.999f) < rate0to1;
}

int32_t Utility::LotteryByRateArray(std::span<const int32_t> rates, int32_t totalRate) {
  // The draw excludes totalRate, so adding 1 gives 1 to totalRate; widening first avoids overflow.
  return LotteryByRateArray(rates, totalRate, int64_t{eng::Random::Range(0, totalRate)} + 1);
}

int32_t Utility::LotteryByRateArrayForBattle(std::span<const int32_t> rates, int32_t totalRate) {
  return LotteryByRateArray(rates, totalRate, int64_t{Battle::BattleRandom::Range(0, totalRate)} + 1);
}

// With rates 30, 50, 20 and rnd 31, the running sum reaches 80 at index 1, which is returned. The
// result is -1 when rnd exceeds the sum of the rates.
int32_t Utility::LotteryByRateArray(std::span<const int32_t> rates, int32_t /*totalRate*/, int64_t rnd) {
  int64_t sum = 0;
  for (size_t i = 0; i < rates.size(); ++i) {
    if (rates[i] + sum >= rnd) return static_cast<int32_t>(i);
    sum += rates[i];
  }
  return -1;
}

std::vector<int32_t> Utility::MakeRandomIndices(int32_t min, int32_t count, int32_t indicesNum) {
  std::vector<int32_t> pool;
  for (int32_t i = 0; i < count; ++i) pool.push_back(min + i);
  std::vector<int32_t> result;
  for (int32_t n = 0; n < indicesNum && !pool.empty(); ++n) {
    const int32_t position = eng::Random::Range(0, static_cast<int32_t>(pool.size()));
    result.push_back(pool[static_cast<size_t>(position)]);
    // Removing each pick keeps the results distinct; asking for 4 out of 3 returns 3.
    pool.erase(pool.begin() + position);
  }
  return result;
}

// ---- Scene objects ----

std::string Utility::MakeHierarchyPath(const eng::Transform* node) {
  // Collected from the node up to the root, then read backwards. A null node gives an empty path.
  std::vector<const eng::Transform*> chain;
  for (const eng::Transform* t = node; t; t = t->parent()) chain.push_back(t);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += (*it)->gameObject()->name();
  }
  return path;
}
