// DateTime::ToString: the custom and standard date patterns of the invariant culture.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/sys/DateTime.h"
#include "engine/sys/TimeZone.h"

namespace eng::sys {
namespace {
// DayOfWeek() is cast straight to the index here, so the order must start with Sunday at 0. The
// first three letters of each name double as the short form: "ddd" gives "Sun".
constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};

// The width is a minimum and never cuts digits: 7 at width 2 gives "07", while 2024 at width 3
// stays "2024".
void AppendPadded(std::string& out, int64_t value, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld", width, static_cast<long long>(value));
  out += buf;
}

// Length of the run of equal characters that starts at pos, at least 1. The caller must pass a pos
// inside the format.
size_t RepeatCount(std::string_view format, size_t pos) {
  size_t n = 1;
  while (pos + n < format.size() && format[pos + n] == format[pos]) ++n;
  return n;
}

// Local and unspecified dates both ask the current time zone, with their ticks read as local time.
TimeSpan OffsetOf(const DateTime& d) {
  if (d.Kind() == DateTimeKind::Utc) return TimeSpan();
  return TimeZone::slot().current()->UtcOffsetAtLocal(d.Ticks());
}

// The sign is split off first so that the division and remainder work on a positive number. For
// -90 minutes, one letter gives "-1", two give "-01" and three or more give "-01:30". Zero takes a
// plus.
void AppendOffset(std::string& out, TimeSpan offset, size_t count) {
  const int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
  const int64_t magnitude = minutes < 0 ? -minutes : minutes;
  out += minutes < 0 ? '-' : '+';
  AppendPadded(out, magnitude / 60, count == 1 ? 1 : 2);
  if (count >= 3) {
    out += ':';
    AppendPadded(out, magnitude % 60, 2);
  }
}

// Returns false on a pattern the culture does not define.
bool FormatCustom(const DateTime& d, std::string_view format, std::string& out) {
  const int32_t year = d.Year();
  // Ticks past the whole second, which the 'f' and 'F' cases treat as a seven-digit number.
  const int64_t fraction = d.Ticks() % TimeSpan::TicksPerSecond;
  for (size_t i = 0; i < format.size();) {
    const char c = format[i];
    const size_t n = RepeatCount(format, i);
    switch (c) {
      case 'h':
      case 'H':
      case 'm':
      case 's': {
        // At most two letters per field: "hhh" is "hh" then "h".
        const int32_t hour12 = d.Hour() % 12 == 0 ? 12 : d.Hour() % 12;
        // With 'h', hours 0 and 12 both show as 12 and hour 13 shows as 1; 'H' keeps the 24-hour
        // value.
        const int32_t value = c == 'h' ? hour12 : c == 'H' ? d.Hour() : c == 'm' ? d.Minute() : d.Second();
        AppendPadded(out, value, n == 1 ? 1 : 2);
        i += std::min<size_t>(n, 2);
        continue;
      }
      case 'f':
      case 'F': {
        // Seven digits is the finest fraction, so a longer run fails the whole pattern.
        if (n > 7) return false;
        int64_t scale = 1;
        // Dividing by the scale cuts without rounding: for 1239999 ticks, "fff" divides by 10000
        // and gives "123".
        for (size_t k = n; k < 7; ++k) scale *= 10;
        std::string digits;
        AppendPadded(digits, fraction / scale, static_cast<int>(n));
        // 'F' drops trailing zeros: 1230000 ticks under "FFFFF" give "12300", then "123".
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          // "ss.FFF" with no fraction drops the dot too.
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        i += n;
        continue;
      }
      case 't': {
        const char* ampm = d.Hour() < 12 ? "AM" : "PM";
        // A single 't' writes only the first letter, "A" or "P".
        out += n == 1 ? std::string(1, ampm[0]) : std::string(ampm);
        i += n;
        continue;
      }
      case 'd':
        // One or two letters give the day of the month, three the short weekday name, four or more
        // the full one.
        if (n <= 2)
          AppendPadded(out, d.Day(), static_cast<int>(n));
        else
          out += n == 3 ? std::string(kDayNames[static_cast<int>(d.DayOfWeek())], 3)
                        : std::string(kDayNames[static_cast<int>(d.DayOfWeek())]);
        i += n;
        continue;
      case 'M':
        if (n <= 2)
          AppendPadded(out, d.Month(), static_cast<int>(n));
        else
          out += n == 3 ? std::string(kMonthNames[d.Month() - 1], 3) : std::string(kMonthNames[d.Month() - 1]);
        i += n;
        continue;
      case 'y':
        // Up to two letters show the year within its century, so 2005 is "5" or "05"; longer runs
        // pad the whole year, so "yyyyy" gives "02005".
        AppendPadded(out, n <= 2 ? year % 100 : year, static_cast<int>(n));
        i += n;
        continue;
      case 'z':
        AppendOffset(out, OffsetOf(d), n);
        i += n;
        continue;
      case 'K':
        // An unspecified date writes nothing for 'K', whereas 'z' would still write an offset for
        // it.
        if (d.Kind() == DateTimeKind::Utc)
          out += 'Z';
        else if (d.Kind() == DateTimeKind::Local)
          AppendOffset(out, OffsetOf(d), 3);
        ++i;
        continue;
      case '\'':
      case '"': {
        // Copies up to the same kind of quote, so the other kind is plain text inside. A backslash
        // takes the next character as it is, which lets the text hold its own quote mark.
        size_t j = i + 1;
        for (; j < format.size() && format[j] != c; ++j) {
          if (format[j] == '\\' && j + 1 < format.size()) ++j;
          out += format[j];
        }
        if (j >= format.size()) return false;
        i = j + 1;
        continue;
      }
      case '%':
        // "%d" is the one-letter custom pattern "d".
        if (i + 1 >= format.size() || format[i + 1] == '%') return false;
        ++i;
        // Passing a single character stops the run at one letter, so "%dd" is "d" followed by
        // another "d". The nesting ends there, because a second '%' was refused above.
        if (!FormatCustom(d, format.substr(i, 1), out)) return false;
        ++i;
        continue;
      case '\\':
        if (i + 1 >= format.size()) return false;
        out += format[i + 1];
        i += 2;
        continue;
      default:
        // Characters with no meaning of their own, such as '/', ':' and spaces, are copied
        // unchanged.
        out += c;
        ++i;
        continue;
    }
  }
  return true;
}

// Letter case matters: 'g' stops at minutes and 'G' adds seconds. An empty result means the letter
// names no pattern.
std::string_view StandardPattern(char c) {
  switch (c) {
    case 'o':
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'd': return "MM/dd/yyyy";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    default: return {};
  }
}
}  // namespace

std::string DateTime::ToString(std::string_view format) const {
  std::string_view pattern = format.empty() ? StandardPattern('G') : format;
  // A single character is looked up as a standard pattern and never read as a custom letter: "d"
  // gives the full date, "%d" only the day number.
  if (format.size() == 1) {
    pattern = StandardPattern(format[0]);
    if (pattern.empty()) {
      Log::Error("DateTime: unknown date format \"" + std::string(format) + "\"");
      pattern = StandardPattern('G');
    }
  }
  std::string out;
  if (!FormatCustom(*this, pattern, out)) {
    Log::Error("DateTime: bad date format \"" + std::string(format) + "\"");
    // A failed run leaves the text it wrote before the fault, so that is dropped before the
    // fallback, whose pattern holds nothing FormatCustom refuses.
    out.clear();
    FormatCustom(*this, StandardPattern('G'), out);
  }
  return out;
}

}  // namespace eng::sys
