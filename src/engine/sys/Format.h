#pragma once
// Composite formatting: "{0}", "{1,-6}", "{0:D2}", "{0:N0}", "{0:F1}", "{0:x2}", custom numeric patterns
// ("#,0", "000,000,000", "+0;-#") and date patterns; "{{" and "}}" are literal braces. Numbers use the
// current culture's separators. A malformed item or a missing argument is logged and copied as it stands,
// so a bad text from the data never breaks the caller.
#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/sys/DateTime.h"

namespace eng::sys {

struct NumberCulture {
  std::string groupSeparator = ",";
  std::string decimalSeparator = ".";
};
void SetNumberCulture(NumberCulture culture);

class FormatArg {
 public:
  enum class Type : int32_t { Signed, Unsigned, Single, Double, Bool, Char, Text, Date };

  template <std::signed_integral T>
  requires(!std::same_as<T, char>) FormatArg(T v) : type_(Type::Signed), bits_(sizeof(T) * 8), i_(v) {}
  template <std::unsigned_integral T>
  requires(!std::same_as<T, bool>) FormatArg(T v) : type_(Type::Unsigned), bits_(sizeof(T) * 8), u_(v) {}
  FormatArg(char c) : type_(Type::Char), c_(c) {}
  FormatArg(bool b) : type_(Type::Bool), b_(b) {}
  FormatArg(float f) : type_(Type::Single), f_(f) {}
  FormatArg(double d) : type_(Type::Double), d_(d) {}
  FormatArg(std::string_view s) : type_(Type::Text), text_(s) {}
  FormatArg(const std::string& s) : type_(Type::Text), text_(s) {}
  FormatArg(const char* s) : type_(Type::Text), text_(s ? std::string_view(s) : std::string_view()) {}
  // None formats as the empty text.
  FormatArg(const std::optional<std::string>& s)
      : type_(Type::Text), text_(s ? std::string_view(*s) : std::string_view()) {}
  FormatArg(const DateTime& d) : type_(Type::Date), date_(d) {}

  // The text of this argument under one item's format ("" for none). False when the format does not
  // apply to the argument; `out` then holds its plain text.
  bool AppendTo(std::string& out, std::string_view format) const;

 private:
  Type type_;
  int32_t bits_ = 64;
  std::string_view text_;
  union {
    int64_t i_;
    uint64_t u_;
    float f_;
    double d_;
    bool b_;
    char c_;
  };
  DateTime date_;
};

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatList(format, list);
}

}  // namespace eng::sys
