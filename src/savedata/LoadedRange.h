#pragma once
// Holds the values of a record just read from its file to their ranges. The cipher carries no
// integrity check, so a damaged or edited file can hold any number: each one out of its range is
// held to the nearest bound, and the record's load reports all of them in one warning.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class LoadedRange {
 public:
  template <class T>
  void Hold(std::string_view name, T& value, std::type_identity_t<T> lo, std::type_identity_t<T> hi) {
    if (value >= lo && value <= hi) return;
    const T held = std::clamp(value, lo, hi);
    Note(name, static_cast<int64_t>(value), static_cast<int64_t>(held));
    value = held;
  }
  template <class E>
  requires std::is_enum_v<E>
  void HoldEnum(std::string_view name, E& value, E lo, E hi) {
    auto raw = static_cast<std::underlying_type_t<E>>(value);
    Hold(name, raw, static_cast<decltype(raw)>(lo), static_cast<decltype(raw)>(hi));
    value = static_cast<E>(raw);
  }

  bool empty() const { return held_.empty(); }
  // One warning naming each value held and the file it came from; nothing when all were in range.
  void Report(std::string_view what) const;

 private:
  void Note(std::string_view name, int64_t read, int64_t held);

  std::string held_;
};
