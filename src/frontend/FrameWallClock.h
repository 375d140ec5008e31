#pragma once
// A wall clock that starts at a given time and moves with the frames played, 1/60 s each (--clock): a
// scripted run then meets the same adventure minutes, daily resets and event windows on every run.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/sys/DateTime.h"
#include "engine/sys/WallClock.h"

class FrameWallClock final : public eng::sys::WallClock {
 public:
  explicit FrameWallClock(eng::sys::DateTime start) : startTicks_(start.Ticks()) {}

  int64_t UtcNowTicks() const override;

  // "2024-04-01T09:00:00Z" (UTC, whole seconds), the form --clock takes and the soak's replay prints.
  static std::optional<eng::sys::DateTime> ParseUtc(const std::string& text);
  static std::string FormatUtc(eng::sys::DateTime time);

 private:
  int64_t startTicks_;
};
