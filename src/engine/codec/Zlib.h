#pragma once
// zlib streams (RFC 1950: header, deflate data, Adler-32 trailer).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace eng::codec {

class Zlib {
 public:
  static constexpr int32_t BestCompression = 9;

  // None when zlib refuses the input or the level.
  static std::optional<std::vector<uint8_t>> Compress(std::span<const uint8_t> bytes, int32_t level);
  // Reads the stream in pieces of at most 128 bytes until its end. Input after the stream's end is
  // ignored. None for a damaged or truncated stream and for an output that would pass `maxOutputBytes` (a small link
  // must not inflate into gigabytes).
  static std::optional<std::vector<uint8_t>> Decompress(std::span<const uint8_t> stream, size_t maxOutputBytes);
};

}  // namespace eng::codec
