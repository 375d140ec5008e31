#pragma once
// List shuffling on the shared generator. The event lottery relies on its exact draws: one draw per
// position, positions in increasing order.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/random/Random.h"

class ListExtension {
 public:
  // Shuffles [start, start + length); a negative length means "to the end".
  template <class List>
  static void Shuffle(List& list, int32_t start = 0, int32_t length = -1) {
    const auto count = static_cast<int64_t>(list.size());
    if (length < 0) length = static_cast<int32_t>(count - start);
    if (length == 0) return;
    if (start < 0 || length < 0 || int64_t{start} + length > count) {
      eng::Log::Error("ListExtension.Shuffle: range " + std::to_string(start) + "+" + std::to_string(length) +
                      " outside a list of " + std::to_string(count));
      return;
    }
    for (int32_t i = start; i < start + length; ++i) {
      const int32_t j = eng::Random::Range(start, start + length);
      using std::swap;
      swap(list[i], list[j]);
    }
  }
};
