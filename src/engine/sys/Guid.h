#pragma once
// Random (version 4) GUIDs from the operating system's entropy, never from the game's seeded generator.
#include <array>
#include <cstdint>
#include <string>

namespace eng::sys {

class Guid {
 public:
  static Guid NewGuid();

  // 32 lower-case hexadecimal digits grouped 8-4-4-4-12 with "-".
  std::string ToString() const;
  const std::array<uint8_t, 16>& bytes() const { return bytes_; }
  friend bool operator==(const Guid&, const Guid&) = default;

 private:
  std::array<uint8_t, 16> bytes_{};
};

}  // namespace eng::sys
