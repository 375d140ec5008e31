#pragma once
// The shared pseudo-random generator of the game (xorshift128). Only game code draws from it;
// engine facilities never do, so the game's draw count alone decides what a seed produces.
//
// Arithmetic (32-bit unsigned words s0..s3, logical shifts, wrapping):
//   InitState(seed): s0 = seed; s(k+1) = s(k) * 1812433253 + 1 for k = 0..2.
//   step: t = s0 ^ (s0 << 11); s0 = s1; s1 = s2; s2 = s3; s3 = s3 ^ (s3 >> 19) ^ t ^ (t >> 8); yields s3.
//   value():            (step >> 8) / 16777215.0f, in [0, 1] with both ends.
//   Range(int a, int b): b <= a gives a; else a + ((uint64(step) * uint64(b - a)) >> 32), computed in
//                       64 bits, in [a, b) (so Range(INT32_MIN, INT32_MAX) works).
//   Range(float a, float b): a + (b - a) * value() in double, rounded to float, kept inside [a, b].
// Every draw advances the state by exactly one step.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Random {
 public:
  struct State {
    uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    friend bool operator==(const State&, const State&) = default;
  };

  static void InitState(int32_t seed);
  static State state();
  static void state(State saved);

  // Tests: the next draws take these raw steps, in order, instead of stepping the state (which
  // stays put); once they are used up the generator goes on from its state.
  static void Script(std::vector<uint32_t> steps);
  static size_t scriptedLeft();

  static float value();
  static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
};

}  // namespace eng
