/*
 * Computes the time from the start time and the engine's frame count alone, and converts between
 * UTC text and DateTime. The clock keeps no running state, so asking twice in one frame gives the
 * same answer.
 */
#include "frontend/FrameWallClock.h"

#include <charconv>

#include "engine/core/Time.h"

namespace {
// Digits at `at` of `count` characters within [low, high], else none.
std::optional<int32_t> Field(const std::string& text, size_t at, size_t count, int32_t low, int32_t high) {
  int32_t value = 0;
  const char* first = text.data() + at;
  const auto [end, ec] = std::from_chars(first, first + count, value);
  if (ec != std::errc() || end != first + count || value < low || value > high) return std::nullopt;
  return value;
}
}  // namespace

int64_t FrameWallClock::UtcNowTicks() const {
  // Dividing last means rounding never adds up over the frames: 60 frames are exactly one second.
  return startTicks_ + int64_t{eng::Time::frameCount()} * eng::sys::TimeSpan::TicksPerSecond / 60;
}

std::optional<eng::sys::DateTime> FrameWallClock::ParseUtc(const std::string& text) {
  // The length is tested first, which makes the fixed positions here and in the Field calls valid.
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' ||
      text[19] != 'Z') {
    return std::nullopt;
  }
  const auto year = Field(text, 0, 4, 1, 9999);
  const auto month = Field(text, 5, 2, 1, 12);
  // DaysInMonth needs a valid year and month, so these are settled before the day. It also refuses
  // 2023-02-29.
  if (!year || !month) return std::nullopt;
  const auto day = Field(text, 8, 2, 1, eng::sys::DateTime::DaysInMonth(*year, *month));
  const auto hour = Field(text, 11, 2, 0, 23);
  const auto minute = Field(text, 14, 2, 0, 59);
  const auto second = Field(text, 17, 2, 0, 59);
  if (!day || !hour || !minute || !second) return std::nullopt;
  return eng::sys::DateTime(*year, *month, *day, *hour, *minute, *second, eng::sys::DateTimeKind::Utc);
}

std::string FrameWallClock::FormatUtc(eng::sys::DateTime time) {
  return time.ToString("s") + 'Z';
}
