/*
 * Turns numbers, booleans, characters, text and dates into text, alone or as items of a format
 * string. FormatList parses the items and calls FormatArg::AppendTo, which passes integers to
 * AppendInteger and floating values to AppendFloating. These choose between a standard letter form
 * and a custom pattern. Apart from the plain integer and hexadecimal forms, finite numbers become
 * Digits first, so rounding and scaling work on decimal digits. Separators come from one shared
 * culture. A format that does not fit travels back as false; AppendTo then writes the default form
 * and FormatList logs it.
 */
#include "engine/sys/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/sys/Utf.h"

namespace eng::sys {
namespace {
// Created on the first call, so it does not depend on the initialisation order of other statics.
ProcessStatic<NumberCulture>& Culture() {
  static ProcessStatic<NumberCulture> culture;
  return culture;
}

// A decimal number as its significant digits: value = 0.d1d2d3... x 10^point.
struct Digits {
  std::string digits;  // no leading or trailing zeros; empty for zero
  // 1234.5 is "12345" with point 4; 0.05 is "5" with point -1.
  int32_t point = 0;
  // Can be set for zero too, as with -0.0, so the code that writes a minus also checks zero().
  bool negative = false;

  bool zero() const { return digits.empty(); }
  // The digit at a decimal place (0 = first after the point); '0' outside the digits.
  char FractionDigit(int32_t place) const {
    // For 0.05 (point -1), place 0 maps to index -1 and gives '0', and place 1 maps to index 0 and
    // gives '5'.
    const int32_t index = point + place;
    return index >= 0 && index < static_cast<int32_t>(digits.size()) ? digits[index] : '0';
  }
  int32_t FractionLength() const { return std::max(0, static_cast<int32_t>(digits.size()) - point); }
  // Empty for values below 1. Zeros trimmed from the digits are put back: "12" with point 5 gives
  // "12000".
  std::string IntegerPart() const {
    if (point <= 0) return {};
    std::string s = digits.substr(0, std::min<size_t>(point, digits.size()));
    s.append(static_cast<size_t>(point) - s.size(), '0');
    return s;
  }
};

// Restores the form the other functions count on. Leading zeros move the point and trailing ones
// do not: "00120" with point 3 becomes "12" with point 1. All zeros become the empty form of zero.
void Trim(Digits& d) {
  const size_t first = d.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    d.digits.clear();
    d.point = 0;
    return;
  }
  d.digits.erase(0, first);
  d.point -= static_cast<int32_t>(first);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

Digits FromUnsigned(uint64_t v, bool negative) {
  Digits d{std::to_string(v), 0, negative};
  // Set before trimming, so 1200 ends as "12" with point 4.
  d.point = static_cast<int32_t>(d.digits.size());
  Trim(d);
  return d;
}

// Reads the "d.ddde+x" text of std::to_chars' scientific form.
Digits FromScientific(std::string_view text, bool negative) {
  Digits d;
  d.negative = negative;
  const size_t e = text.find('e');
  for (char c : text.substr(0, e))
    if (c != '.') d.digits += c;
  int exponent = 0;
  // std::from_chars does not accept a plus sign, so it is stepped over.
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
  // Scientific form has one digit before its dot, while Digits has none: "1.25e+02" becomes "125"
  // with point 3.
  d.point = exponent + 1;
  Trim(d);
  return d;
}

// Without a precision, to_chars writes the fewest digits that read back as the same F. Keeping the
// type matters: 0.1f gives "1" here, but many more digits once widened to double. The sign is read
// with signbit, so that of -0.0 survives.
template <class F>
Digits ShortestDigits(F v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
  return FromScientific(std::string_view(buf, r.ptr - buf), std::signbit(v));
}

// Every binary fraction has a finite decimal expansion; 767 significant digits hold any double exactly.
Digits ExactDigits(double v) {
  char buf[800];
  // The precision counts digits after the dot, so up to 768 digits plus dot and exponent must fit
  // the buffer.
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 767);
  return FromScientific(std::string_view(buf, r.ptr - buf), std::signbit(v));
}

// Keeps `keep` digits, rounding half away from zero on the exact digits.
void RoundAt(Digits& d, int32_t keep) {
  if (keep >= static_cast<int32_t>(d.digits.size())) return;
  // The cut lies at least one place above the first digit, so the value is under half a unit: 0.04
  // at no decimals has keep -1 and becomes zero.
  if (keep < 0) {
    d.digits.clear();
    d.point = 0;
    return;
  }
  // The first dropped digit is enough to decide, since 5 or more there means at least half. The
  // sign is held apart, so halves move away from zero on both sides.
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    // Carries through nines: 9.96 at one decimal keeps "99", which turns to "00" and gets a
    // leading '1' with point 2, giving 10. With keep 0 the loop is skipped, and 0.5 becomes 1 the
    // same way.
    int32_t i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  Trim(d);
}

void RoundToDecimals(Digits& d, int32_t decimals) {
  // Kept digits are those before the point plus the decimals: 123.456 at two decimals keeps 3 + 2
  // = 5.
  RoundAt(d, d.point + decimals);
}

void AppendGrouped(std::string& out, std::string_view integer, bool group) {
  if (integer.empty()) integer = "0";
  for (size_t i = 0; i < integer.size(); ++i) {
    out += integer[i];
    // Counts the digits still to come; in 1234567 a separator follows the 1 (six left) and the 4
    // (three left).
    const size_t right = integer.size() - 1 - i;
    if (group && right > 0 && right % 3 == 0) out += Culture()->groupSeparator;
  }
}

// "F" and "N".
void AppendFixed(std::string& out, Digits d, int32_t decimals, bool group) {
  // Must come before the sign test, so that -0.004 at two decimals gives "0.00" without a minus.
  RoundToDecimals(d, decimals);
  if (d.negative && !d.zero()) out += '-';
  AppendGrouped(out, d.IntegerPart(), group);
  if (decimals > 0) {
    out += Culture()->decimalSeparator;
    for (int32_t i = 0; i < decimals; ++i) out += d.FractionDigit(i);
  }
}

// The shortest text that reads back as the same value; exponent form beyond `precision` digits.
void AppendGeneral(std::string& out, const Digits& d, int32_t precision) {
  if (d.zero()) {
    out += '0';
    return;
  }
  if (d.negative) out += '-';
  const auto count = static_cast<int32_t>(d.digits.size());
  // With precision 15, 1e14 (point 15) is written out and 1e15 (point 16) becomes "1E+15". At the
  // small end 0.0001 (point -3) stays plain and 0.00001 becomes "1E-05".
  if (d.point > std::max(count, precision) || d.point < -3) {
    out += d.digits[0];
    if (count > 1) {
      out += Culture()->decimalSeparator;
      out.append(d.digits, 1);
    }
    const int32_t exponent = d.point - 1;
    char buf[16];
    std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    out += buf;
    return;
  }
  AppendGrouped(out, d.IntegerPart(), false);
  if (d.FractionLength() > 0) {
    out += Culture()->decimalSeparator;
    for (int32_t i = 0; i < d.FractionLength(); ++i) out += d.FractionDigit(i);
  }
}

// One section of a custom pattern: the layout read from its placeholders.
struct Layout {
  // The pattern "#,##0.0#" reads as integerPlaces 4, firstZero 3, group true, decimalPlaces 2 and
  // lastDecimalZero 1.
  int32_t integerPlaces = 0;
  int32_t firstZero = -1;  // integer placeholder from which zeros are forced
  int32_t decimalPlaces = 0;
  // Decimals are shown at least up to this place, even when they are zero.
  int32_t lastDecimalZero = 0;
  bool group = false;
  // Each one divides the value by 1000.
  int32_t thousandsScale = 0;
  // Each '%' multiplies the value by 100, and the sign itself is still written.
  int32_t percent = 0;
};

// Calls `each(ch, literal)` for every character of a section, quotes and escapes resolved.
template <class Each>
bool WalkSection(std::string_view section, Each each) {
  for (size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (c == '\'' || c == '"') {
      // A backslash is no escape inside quotes here; the next matching quote ends the text.
      const size_t end = section.find(c, i + 1);
      if (end == std::string_view::npos) return false;
      for (size_t k = i + 1; k < end; ++k) each(section[k], true);
      i = end;
    } else if (c == '\\') {
      if (++i >= section.size()) return false;
      each(section[i], true);
    } else {
      each(c, false);
    }
  }
  return true;
}

// First of two passes over a section. Scale and rounding depend on the whole section, so they must
// be known before AppendCustom writes a digit.
bool ReadLayout(std::string_view section, Layout& layout) {
  bool inDecimals = false;
  int32_t pendingCommas = 0;
  const bool ok = WalkSection(section, [&](char c, bool literal) {
    if (literal) return;
    if (c == '0' || c == '#') {
      if (inDecimals) {
        ++layout.decimalPlaces;
        if (c == '0') layout.lastDecimalZero = layout.decimalPlaces;
        return;
      }
      // Commas wait in pendingCommas until their meaning is clear: followed by another integer
      // placeholder they mean grouping, as in "#,##0"; right before the point or at the end they
      // scale, as in "0,,".
      if (pendingCommas > 0) layout.group = true;
      pendingCommas = 0;
      if (c == '0' && layout.firstZero < 0) layout.firstZero = layout.integerPlaces;
      ++layout.integerPlaces;
    } else if (c == ',' && !inDecimals && layout.integerPlaces > 0) {
      ++pendingCommas;
    } else if (c == '.' && !inDecimals) {
      inDecimals = true;
      layout.thousandsScale += pendingCommas;
      pendingCommas = 0;
    } else if (c == '%') {
      ++layout.percent;
    }
  });
  if (!inDecimals) layout.thousandsScale += pendingCommas;
  return ok;
}

// Returns at least one section, even for an empty pattern. Semicolons that are quoted or escaped
// do not split.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      const size_t end = pattern.find(c, i + 1);
      // An unclosed quote swallows the rest, and WalkSection reports it later.
      i = end == std::string_view::npos ? pattern.size() : end;
    } else if (c == ';') {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(pattern.substr(start));
  return sections;
}

// Custom numeric patterns: "0" and "#" placeholders, "," grouping or scaling, "." and "%",
// quoted literals, and up to three sections (positive; negative; zero).
bool AppendCustom(std::string& out, Digits value, std::string_view pattern) {
  const std::vector<std::string_view> sections = SplitSections(pattern);
  if (sections.size() > 3) return false;
  std::string_view section = sections[0];
  bool autoSign = true;
  if (value.negative && !value.zero() && sections.size() >= 2 && !sections[1].empty()) {
    section = sections[1];
    // The negative section brings its own marks, so no minus is added: -5 under "0;(0)" gives
    // "(5)". If that section is empty, the first one is used with a minus.
    autoSign = false;
  } else if (value.zero() && sections.size() == 3 && !sections[2].empty()) {
    section = sections[2];
  }
  Layout layout;
  if (!ReadLayout(section, layout)) return false;
  // Scaling only moves the point, so no digits are lost: 0.25 under "0%" goes from point 0 to 2
  // and reads 25. Rounding has to follow it, because the decimals apply to the scaled value.
  if (!value.zero()) value.point += 2 * layout.percent - 3 * layout.thousandsScale;
  RoundToDecimals(value, layout.decimalPlaces);

  std::string body;
  const std::string integer = value.IntegerPart();
  const auto length = static_cast<int32_t>(integer.size());
  // How many of the rightmost integer places are padded: "#000" has 4 - 1 = 3, so 7 gives "007".
  const int32_t forced = layout.firstZero < 0 ? 0 : layout.integerPlaces - layout.firstZero;
  // Under "0.0##", 2 gives "2.0" and 2.25 gives "2.25".
  const int32_t shownDecimals = std::max(layout.lastDecimalZero, value.FractionLength());
  int32_t remaining = layout.integerPlaces;
  int32_t decimalIndex = 0;
  bool inDecimals = false;
  bool leadingDone = false;
  // `right` is the number of integer places still to come, which sets where separators fall.
  auto emitDigit = [&](char digit, int32_t right) {
    body += digit;
    if (layout.group && right > 0 && right % 3 == 0) body += Culture()->groupSeparator;
  };
  // Writes the integer digits that lie left of the last `places` ones, once: 1234 under "00" sends
  // "12" ahead, and the placeholders then take 3 and 4.
  auto emitLeading = [&](int32_t places) {
    // Digits beyond the placeholders come out at the first one.
    if (leadingDone) return;
    leadingDone = true;
    for (int32_t i = 0; i < length - places; ++i) emitDigit(integer[i], length - 1 - i);
  };
  // The result can be ignored, because ReadLayout has already walked this section successfully.
  WalkSection(section, [&](char c, bool literal) {
    if (!literal && (c == '0' || c == '#')) {
      if (inDecimals) {
        if (decimalIndex < shownDecimals) body += value.FractionDigit(decimalIndex);
        ++decimalIndex;
        return;
      }
      emitLeading(layout.integerPlaces);
      // Negative while the number is shorter than the places left: 7 under "000" gives -2, -1 and
      // 0, so two zeros and then the digit.
      const int32_t index = length - remaining;
      if (index >= 0)
        emitDigit(integer[index], remaining - 1);
      else if (remaining <= forced)
        emitDigit('0', remaining - 1);
      --remaining;
    } else if (!literal && c == '.' && !inDecimals) {
      inDecimals = true;
      // Matters for patterns with no integer placeholder: 12.5 under ".00" still gives "12.50".
      emitLeading(0);
      if (shownDecimals > 0) body += Culture()->decimalSeparator;
    } else if (literal || c != ',') {
      body += c;
    }
  });
  // Tested after rounding, so -0.4 under "0" has no minus. The sign goes ahead of any literal
  // prefix: -5 under "$0" gives "-$5".
  if (autoSign && value.negative && !value.zero()) out += '-';
  out += body;
  return true;
}

// One letter and then nothing but digits, such as "D3". Anything else is left to the custom
// pattern code.
bool IsStandard(std::string_view format) {
  if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
  return std::all_of(format.begin() + 1, format.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The precision of a standard format, -1 when absent; bounded so data cannot ask for huge texts.
bool ReadPrecision(std::string_view format, int32_t& precision) {
  precision = -1;
  if (format.size() <= 1) return true;
  // Two digits at most, so the highest precision is 99.
  if (format.size() > 3) return false;
  precision = 0;
  for (char c : format.substr(1)) precision = precision * 10 + (c - '0');
  return true;
}

// Decimal forms use the sign and magnitude; hexadecimal uses `asBits`, the two's complement value.
// Nothing is appended when it returns false.
bool AppendInteger(std::string& out, bool negative, uint64_t magnitude, uint64_t asBits, int32_t bits,
                   std::string_view format) {
  if (format.empty()) format = "D";
  if (!IsStandard(format)) return AppendCustom(out, FromUnsigned(magnitude, negative), format);
  int32_t precision = 0;
  if (!ReadPrecision(format, precision)) return false;
  switch (format[0]) {
    case 'G':
    case 'g':
    case 'D':
    case 'd': {
      std::string digits = std::to_string(magnitude);
      // Padding comes before the sign, so -5 under "D3" is "-005". An absent precision of -1 adds
      // nothing.
      if (precision > static_cast<int32_t>(digits.size())) digits.insert(0, precision - digits.size(), '0');
      if (negative) out += '-';
      out += digits;
      return true;
    }
    case 'X':
    case 'x': {
      // Cuts the sign extension back to the argument's own width, so a 32-bit -1 has eight F
      // digits. Shifting by 64 would be undefined, hence the separate case.
      const uint64_t mask = bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
      char buf[32];
      std::snprintf(buf, sizeof buf, format[0] == 'X' ? "%0*llX" : "%0*llx", std::max(precision, 1),
                    static_cast<unsigned long long>(asBits & mask));
      out += buf;
      return true;
    }
    case 'N':
    case 'n': AppendFixed(out, FromUnsigned(magnitude, negative), precision < 0 ? 2 : precision, true); return true;
    case 'F':
    case 'f': AppendFixed(out, FromUnsigned(magnitude, negative), precision < 0 ? 2 : precision, false); return true;
    default: return false;
  }
}

template <class F>
bool AppendFloating(std::string& out, F v, std::string_view format) {
  constexpr int32_t kGeneralPrecision = sizeof(F) == 4 ? 7 : 15;
  // NaN and the infinities have no digits, so they are written here whatever the format says.
  if (std::isnan(v)) {
    out += "NaN";
    return true;
  }
  if (std::isinf(v)) {
    out += v < 0 ? "-Infinity" : "Infinity";
    return true;
  }
  if (!IsStandard(format)) {
    if (format.empty()) {
      AppendGeneral(out, ShortestDigits(v), kGeneralPrecision);
      return true;
    }
    // Custom patterns see the value rounded to the type's general precision first.
    Digits d = ExactDigits(v);
    // Hides binary noise: 0.1 + 0.2 at 15 digits becomes 0.3.
    RoundAt(d, kGeneralPrecision);
    return AppendCustom(out, d, format);
  }
  int32_t precision = 0;
  if (!ReadPrecision(format, precision)) return false;
  switch (format[0]) {
    case 'G':
    case 'g':
      // "G0" falls through to the shortest form, like a bare "G". With "G2", 1234.5 keeps "12" at
      // point 4 and gives "1.2E+03".
      if (precision > 0) {
        Digits d = ExactDigits(v);
        RoundAt(d, precision);
        AppendGeneral(out, d, precision);
        return true;
      }
      AppendGeneral(out, ShortestDigits(v), kGeneralPrecision);
      return true;
    case 'R':
    case 'r': AppendGeneral(out, ShortestDigits(v), kGeneralPrecision); return true;
    case 'N':
    // Exact digits make rounding follow the stored value: 2.675 is held slightly below that, so
    // two decimals give 2.67.
    case 'n': AppendFixed(out, ExactDigits(v), precision < 0 ? 2 : precision, true); return true;
    case 'F':
    case 'f': AppendFixed(out, ExactDigits(v), precision < 0 ? 2 : precision, false); return true;
    default: return false;
  }
}

// Positive alignment pads on the left, negative on the right, and text wider than the field is
// kept whole.
void AppendAligned(std::string& out, std::string_view text, int32_t alignment) {
  const auto width = static_cast<int32_t>(Utf::Utf16Length(text));
  const int32_t pad = std::max(0, std::abs(alignment) - width);
  if (alignment > 0) out.append(pad, ' ');
  out += text;
  if (alignment < 0) out.append(pad, ' ');
}

void Complain(std::string_view format, std::string_view what) {
  Log::Error("Format: " + std::string(what) + " in \"" + std::string(format) + "\"");
}
}  // namespace

// Affects all later number formatting, since the culture is shared.
void SetNumberCulture(NumberCulture culture) {
  *Culture() = std::move(culture);
}

// False means the format did not fit, yet text was still added in the default form. This relies on
// the helpers appending nothing before they fail.
bool FormatArg::AppendTo(std::string& out, std::string_view format) const {
  switch (type_) {
    case Type::Signed: {
      // Negated as unsigned because the magnitude of the lowest int64_t does not fit the signed
      // type.
      const uint64_t magnitude = i_ < 0 ? 0 - static_cast<uint64_t>(i_) : static_cast<uint64_t>(i_);
      if (AppendInteger(out, i_ < 0, magnitude, static_cast<uint64_t>(i_), bits_, format)) return true;
      out += std::to_string(i_);
      return false;
    }
    case Type::Unsigned:
      if (AppendInteger(out, false, u_, u_, bits_, format)) return true;
      out += std::to_string(u_);
      return false;
    case Type::Single:
      if (AppendFloating(out, f_, format)) return true;
      AppendFloating(out, f_, {});
      return false;
    case Type::Double:
      if (AppendFloating(out, d_, format)) return true;
      AppendFloating(out, d_, {});
      return false;
    // Booleans, characters and text ignore the format and still report success.
    case Type::Bool: out += b_ ? "True" : "False"; return true;
    case Type::Char: out += c_; return true;
    case Type::Text: out += text_; return true;
    case Type::Date: out += date_.ToString(format); return true;
  }
  return false;
}

// Faulty items are logged and copied as written, so the caller gets a text back in those cases
// too.
std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  std::string item;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}')
        ++i;
      else
        Complain(format, "unmatched '}'");
      out += '}';
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    // {index[,alignment][:format]}
    const size_t close = format.find('}', i + 1);
    if (close == std::string_view::npos) {
      Complain(format, "unclosed '{'");
      out.append(format.substr(i));
      break;
    }
    const std::string_view whole = format.substr(i, close - i + 1);
    std::string_view inner = format.substr(i + 1, close - i - 1);
    // Set before the checks, so each `continue` below resumes after the item.
    i = close;
    std::string_view spec;
    // The colon is split off before the comma, so commas within a format, as in "{0:#,##0}", are
    // not taken for an alignment.
    if (const size_t colon = inner.find(':'); colon != std::string_view::npos) {
      spec = inner.substr(colon + 1);
      inner = inner.substr(0, colon);
    }
    std::string_view alignText;
    if (const size_t comma = inner.find(','); comma != std::string_view::npos) {
      alignText = inner.substr(comma + 1);
      inner = inner.substr(0, comma);
    }
    auto trim = [](std::string_view s) {
      while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
      while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
      return s;
    };
    inner = trim(inner);
    alignText = trim(alignText);
    size_t index = 0;
    int32_t alignment = 0;
    const auto [indexEnd, indexError] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
    // The end check refuses trailing characters, so "1x" is not read as 1.
    bool ok = !inner.empty() && indexError == std::errc() && indexEnd == inner.data() + inner.size();
    if (ok && !alignText.empty()) {
      const auto [alignEnd, alignError] =
          std::from_chars(alignText.data(), alignText.data() + alignText.size(), alignment);
      ok = alignError == std::errc() && alignEnd == alignText.data() + alignText.size() && std::abs(alignment) <= 1000;
    }
    if (!ok || index >= args.size()) {
      Complain(format, ok ? "missing argument " + std::string(whole) : "bad item " + std::string(whole));
      out += whole;
      continue;
    }
    // The value is built apart from `out` because padding needs its finished width.
    item.clear();
    if (!args[index].AppendTo(item, spec)) Complain(format, "format not for this value " + std::string(whole));
    AppendAligned(out, item, alignment);
  }
  return out;
}

}  // namespace eng::sys
