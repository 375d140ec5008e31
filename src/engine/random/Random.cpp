/*
 * Holds the one generator state and the queue of scripted steps that all draws share. Both value()
 * and the two Range overloads go through Step, which empties the queue before it touches the
 * state.
 */
#include "engine/random/Random.h"

#include <algorithm>
#include <utility>

#include "engine/core/ProcessStatic.h"

namespace eng {
namespace {
// The + 1 keeps seed 0 from giving four zero words, a state xorshift could never leave: it yields
// s0 = 0, s1 = 1.
Random::State Seeded(int32_t seed) {
  Random::State s;
  s.s0 = static_cast<uint32_t>(seed);
  s.s1 = s.s0 * 1812433253u + 1u;
  s.s2 = s.s1 * 1812433253u + 1u;
  s.s3 = s.s2 * 1812433253u + 1u;
  return s;
}

ProcessStatic<Random::State>& Current() {
  static ProcessStatic<Random::State> current{Seeded(0)};
  return current;
}

ProcessStatic<std::vector<uint32_t>>& Scripted() {
  static ProcessStatic<std::vector<uint32_t>> scripted;
  return scripted;
}

uint32_t Step() {
  if (auto& scripted = *Scripted(); !scripted.empty()) {
    const uint32_t next = scripted.front();
    scripted.erase(scripted.begin());
    return next;
  }
  Random::State& s = *Current();
  const uint32_t t = s.s0 ^ (s.s0 << 11);
  s.s0 = s.s1;
  s.s1 = s.s2;
  s.s2 = s.s3;
  s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
  return s.s3;
}
}  // namespace

void Random::InitState(int32_t seed) {
  *Current() = Seeded(seed);
}

Random::State Random::state() {
  return *Current();
}

void Random::state(State saved) {
  *Current() = saved;
}

void Random::Script(std::vector<uint32_t> steps) {
  *Scripted() = std::move(steps);
}

size_t Random::scriptedLeft() {
  return Scripted()->size();
}

float Random::value() {
  // The shift leaves 24 bits, which a float holds exactly; the largest, 16777215, gives 1.
  return static_cast<float>(Step() >> 8) / 16777215.0f;
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
  // Drawn before the range check, so an empty range still uses up one step.
  const uint64_t draw = Step();
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<uint64_t>(int64_t{maxExclusive} - minInclusive);
  // Both factors are below 2^32, so the product fits: draw 0x80000000 with span 10 gives offset 5.
  return static_cast<int32_t>(minInclusive + static_cast<int64_t>((draw * span) >> 32));
}

float Random::Range(float minInclusive, float maxInclusive) {
  const double t = value();
  const auto r = static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t);
  // Ordered here because std::clamp needs lo <= hi, and callers may pass the bounds reversed.
  const float lo = std::min(minInclusive, maxInclusive);
  const float hi = std::max(minInclusive, maxInclusive);
  return std::clamp(r, lo, hi);
}

}  // namespace eng
