/*
 * Fills sixteen bytes from std::random_device, stamps the version and variant bits over them, and
 * prints them as dashed hexadecimal text.
 */
#include "engine/sys/Guid.h"

#include <random>

namespace eng::sys {

Guid Guid::NewGuid() {
  std::random_device entropy;
  Guid g;
  for (size_t i = 0; i < g.bytes_.size(); i += 4) {
    const uint32_t word = entropy();
    for (size_t k = 0; k < 4; ++k) g.bytes_[i + k] = static_cast<uint8_t>(word >> (8 * k));
  }
  g.bytes_[6] = static_cast<uint8_t>((g.bytes_[6] & 0x0F) | 0x40);  // version 4
  g.bytes_[8] = static_cast<uint8_t>((g.bytes_[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return g;
}

std::string Guid::ToString() const {
  constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  for (size_t i = 0; i < bytes_.size(); ++i) {
    // Dashes go before bytes 4, 6, 8 and 10, so 32 digits and 4 dashes fill the 36 reserved
    // characters.
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += kHex[bytes_[i] >> 4];
    out += kHex[bytes_[i] & 15];
  }
  return out;
}

}  // namespace eng::sys
