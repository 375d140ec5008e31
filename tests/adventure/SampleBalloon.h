#pragma once
// A balloon for an adventure destination of the tests' own.
#include <cstdint>
#include <memory>

#include "savedata/ADVData.h"

namespace sample {
// Floats up `minute` minutes into the destination with `prize`.
inline std::shared_ptr<ADVData::Balloon> Balloon(int32_t minute, int32_t prize, bool rare = false) {
  auto b = std::make_shared<ADVData::Balloon>();
  b->time = minute;
  b->prize = prize;
  b->rare = rare;
  return b;
}
}  // namespace sample
