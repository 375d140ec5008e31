#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/sys/DateTime.h"
#include "engine/sys/FakeWallClock.h"
#include "engine/sys/TimeZone.h"

namespace {

using eng::sys::DateTime;
using eng::sys::DateTimeKind;
using eng::sys::TimeSpan;
using eng::sys::TimeZone;

constexpr int64_t kUtcBit = int64_t{1} << 62;

void UseOffsetHours(int hours) {
  TimeZone::slot().Install(TimeZone::Fixed(TimeSpan(hours, 0, 0)));
}

class DateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::SetConsole(false); }
  void TearDown() override { eng::ResetProcessStatics(); }
};

TEST_F(DateTimeTest, CalendarParts) {
  struct Case {
    int y, mo, d, h, mi, s;
    int64_t ticks;
    eng::sys::DayOfWeek dow;
    int dayOfYear;
  } cases[] = {
      {1, 1, 1, 0, 0, 0, 0, eng::sys::DayOfWeek::Monday, 1},
      {1970, 1, 1, 0, 0, 0, 621355968000000000, eng::sys::DayOfWeek::Thursday, 1},
      {2000, 2, 29, 12, 0, 0, 630874224000000000, eng::sys::DayOfWeek::Tuesday, 60},
      {2024, 5, 1, 14, 5, 9, 638501691090000000, eng::sys::DayOfWeek::Wednesday, 122},
      {9999, 12, 31, 23, 59, 59, 3155378975990000000, eng::sys::DayOfWeek::Friday, 365},
  };
  for (const Case& c : cases) {
    const DateTime d(c.y, c.mo, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(d.Ticks(), c.ticks) << c.y;
    EXPECT_EQ(d.Year(), c.y);
    EXPECT_EQ(d.Month(), c.mo);
    EXPECT_EQ(d.Day(), c.d);
    EXPECT_EQ(d.Hour(), c.h);
    EXPECT_EQ(d.Minute(), c.mi);
    EXPECT_EQ(d.Second(), c.s);
    EXPECT_EQ(d.DayOfWeek(), c.dow) << c.y;
    EXPECT_EQ(d.DayOfYear(), c.dayOfYear) << c.y;
  }
}

TEST_F(DateTimeTest, InvalidPartsGiveMinValueAndAnError) {
  eng::LogCapture capture;
  EXPECT_EQ(DateTime(1900, 2, 29), DateTime::MinValue());
  EXPECT_EQ(DateTime(2024, 13, 1), DateTime::MinValue());
  EXPECT_EQ(capture.Count(eng::LogLevel::Error), 2);
}

TEST_F(DateTimeTest, ArithmeticKeepsKindAndClampsAtTheEnds) {
  const DateTime jan31(2024, 1, 31, 10, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(jan31.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
  EXPECT_EQ(jan31.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
  EXPECT_EQ(jan31.AddYears(1).AddMonths(1), DateTime(2025, 2, 28, 10, 0, 0));
  EXPECT_EQ(jan31.AddDays(1.5).Kind(), DateTimeKind::Local);
  EXPECT_EQ(jan31.AddDays(1.5), DateTime(2024, 2, 1, 22, 0, 0));
  EXPECT_EQ(jan31.AddSeconds(0.0004).Ticks(), jan31.Ticks());  // below half a millisecond
  EXPECT_EQ(jan31.AddSeconds(0.0006).Ticks(), jan31.Ticks() + 10000);
  EXPECT_EQ(jan31.Date(), DateTime(2024, 1, 31));
  EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 1)).TotalDays(), 29.0);
  EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().AddMinutes(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue().AddYears(1), DateTime::MaxValue());
  EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).ToString(), "1.02:03:04.0050000");
  EXPECT_EQ((-TimeSpan(0, 1, 30)).ToString(), "-00:01:30");
}

TEST_F(DateTimeTest, BinaryFormOfEachKind) {
  UseOffsetHours(9);
  const DateTime unspecified(2024, 5, 1, 14, 5, 9);
  const DateTime utc(2024, 5, 1, 14, 5, 9, DateTimeKind::Utc);
  const DateTime local(2024, 5, 1, 14, 5, 9, DateTimeKind::Local);
  const int64_t ticks = unspecified.Ticks();

  EXPECT_EQ(unspecified.ToBinary(), ticks);
  EXPECT_EQ(utc.ToBinary(), ticks | kUtcBit);
  // Local: UTC ticks with the top bit, so negative as a signed value.
  EXPECT_EQ(local.ToBinary(),
            static_cast<int64_t>(static_cast<uint64_t>(ticks - 9 * TimeSpan::TicksPerHour) | 0x8000000000000000ULL));
  EXPECT_LT(local.ToBinary(), 0);

  for (const DateTime& d : {unspecified, utc, local}) {
    const DateTime back = DateTime::FromBinary(d.ToBinary());
    EXPECT_EQ(back.Ticks(), d.Ticks());
    EXPECT_EQ(back.Kind(), d.Kind());
  }
}

TEST_F(DateTimeTest, LocalDateReadsBackAsTheSameInstantInANewZone) {
  UseOffsetHours(9);
  const DateTime local(2024, 5, 1, 14, 5, 9, DateTimeKind::Local);
  const DateTime unspecified(2024, 5, 1, 14, 5, 9);
  const int64_t storedLocal = local.ToBinary();
  const int64_t storedUnspecified = unspecified.ToBinary();

  UseOffsetHours(-5);
  const DateTime moved = DateTime::FromBinary(storedLocal);
  EXPECT_EQ(moved, DateTime(2024, 5, 1, 0, 5, 9));
  EXPECT_EQ(moved.Kind(), DateTimeKind::Local);
  EXPECT_EQ(moved.ToUniversalTime(), local.AddHours(-9));
  EXPECT_EQ(DateTime::FromBinary(storedUnspecified), unspecified);
}

TEST_F(DateTimeTest, LocalDatesAtTheEdgesOfTheRange) {
  UseOffsetHours(9);
  // 0001-01-01 local lies before 0001-01-01 UTC: stored wrapped below the ceiling.
  const DateTime first(0, DateTimeKind::Local);
  EXPECT_EQ(DateTime::FromBinary(first.ToBinary()), first);
  UseOffsetHours(-9);
  const DateTime last(DateTime::MaxTicks, DateTimeKind::Local);
  EXPECT_EQ(DateTime::FromBinary(last.ToBinary()), last);
  UseOffsetHours(9);
  EXPECT_EQ(DateTime::FromBinary(last.ToBinary()), last);  // clamped, not wrapped or rejected
}

TEST_F(DateTimeTest, OutOfRangeStoredDatesAreRejected) {
  eng::LogCapture capture;
  for (int64_t bad : {DateTime::MaxTicks + 1, (DateTime::MaxTicks + 1) | kUtcBit, kUtcBit - 1}) {
    EXPECT_FALSE(DateTime::TryFromBinary(bad).has_value()) << bad;
    EXPECT_EQ(DateTime::FromBinary(bad), DateTime::MinValue());
  }
  EXPECT_EQ(capture.Count(eng::LogLevel::Warning), 3);
}

// The C library's zone with summer time, from a POSIX TZ rule (no zone files needed).
class SystemZoneTest : public DateTimeTest {
 protected:
  void SetUp() override {
    DateTimeTest::SetUp();
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    UseTz("CET-1CEST,M3.5.0,M10.5.0/3");
  }
  void TearDown() override {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
    DateTimeTest::TearDown();
  }
  static void UseTz(const char* tz) {
    setenv("TZ", tz, 1);
    TimeZone::slot().Install(TimeZone::System());
  }
  std::optional<std::string> saved_;
};

TEST_F(SystemZoneTest, OffsetsFollowSummerTime) {
  const auto& zone = *TimeZone::slot().current();
  EXPECT_EQ(zone.UtcOffsetAtLocal(DateTime(2024, 1, 15, 12, 0, 0).Ticks()), TimeSpan(1, 0, 0));
  EXPECT_EQ(zone.UtcOffsetAtLocal(DateTime(2024, 7, 15, 12, 0, 0).Ticks()), TimeSpan(2, 0, 0));
  // 02:30 on 2024-03-31 is skipped and 02:30 on 2024-10-27 happens twice: both take standard time.
  EXPECT_EQ(zone.UtcOffsetAtLocal(DateTime(2024, 3, 31, 2, 30, 0).Ticks()), TimeSpan(1, 0, 0));
  EXPECT_EQ(zone.UtcOffsetAtLocal(DateTime(2024, 10, 27, 2, 30, 0).Ticks()), TimeSpan(1, 0, 0));
  EXPECT_EQ(DateTime(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 7, 15, 14, 0, 0));
}

TEST_F(SystemZoneTest, StoredLocalDateFollowsTheDeviceToAnotherZone) {
  const DateTime summer(2024, 7, 15, 12, 0, 0, DateTimeKind::Local);
  const int64_t stored = summer.ToBinary();
  EXPECT_EQ(DateTime::FromBinary(stored), summer);
  UseTz("JST-9");
  EXPECT_EQ(DateTime::FromBinary(stored), DateTime(2024, 7, 15, 19, 0, 0));
}

TEST_F(DateTimeTest, NowComesFromTheWallClock) {
  UseOffsetHours(9);
  auto clock = std::make_shared<eng::sys::FakeWallClock>(DateTime(2024, 5, 1, 14, 5, 9, DateTimeKind::Local));
  eng::sys::WallClock::slot().Install(clock);
  EXPECT_EQ(DateTime::Now(), DateTime(2024, 5, 1, 14, 5, 9));
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 5, 1, 5, 5, 9));
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  clock->Advance(TimeSpan::FromMinutes(90));
  EXPECT_EQ(DateTime::Today(), DateTime(2024, 5, 1));
  EXPECT_EQ(DateTime::Now(), DateTime(2024, 5, 1, 15, 35, 9));
}

TEST_F(DateTimeTest, Formats) {
  UseOffsetHours(9);
  const DateTime local = DateTime(2024, 5, 1, 14, 5, 9, DateTimeKind::Local).AddMilliseconds(120);
  const DateTime utc = DateTime(2024, 5, 1, 3, 5, 9, DateTimeKind::Utc).AddTicks(1234567);
  const DateTime plain(2024, 12, 24, 0, 7, 0);
  struct Case {
    DateTime d;
    const char* format;
    const char* text;
  } cases[] = {
      {local, "yyyy/MM/dd HH:mm", "2024/05/01 14:05"},
      {local, "yyyy/MM/dd HH:mm:ss", "2024/05/01 14:05:09"},
      {local, "yyyy/MM/dd", "2024/05/01"},
      {local, "yyyyMMdd_HHmmss", "20240501_140509"},
      {local, "yyyy-MM-ddTHH:mm:ss.fffzzz", "2024-05-01T14:05:09.120+09:00"},
      {local, "o", "2024-05-01T14:05:09.1200000+09:00"},
      {utc, "o", "2024-05-01T03:05:09.1234567Z"},
      {plain, "o", "2024-12-24T00:07:00.0000000"},
      {utc, "h:mm tt, ddd d MMM yy", "3:05 AM, Wed 1 May 24"},
      {plain, "dddd d MMMM yyyy", "Tuesday 24 December 2024"},
      {plain, "HH:mm:ss.FFF", "00:07:00"},
      {utc, "ss.FFF", "09.123"},
      {plain, "'Day' d \\d %d", "Day 24 d 24"},
      {utc, "zzz", "+00:00"},
      {plain, "G", "12/24/2024 00:07:00"},
      {plain, "", "12/24/2024 00:07:00"},
      {plain, "s", "2024-12-24T00:07:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.d.ToString(c.format), c.text) << c.format;
  EXPECT_EQ(plain.ToString(), "12/24/2024 00:07:00");
}

TEST_F(DateTimeTest, BadFormatsLogAndFallBack) {
  eng::LogCapture capture;
  const DateTime plain(2024, 12, 24, 0, 7, 0);
  EXPECT_EQ(plain.ToString("'unclosed"), "12/24/2024 00:07:00");
  EXPECT_EQ(plain.ToString("ffffffff"), "12/24/2024 00:07:00");
  EXPECT_EQ(plain.ToString("Q"), "12/24/2024 00:07:00");
  EXPECT_EQ(capture.Count(eng::LogLevel::Error), 3);
}

}  // namespace
