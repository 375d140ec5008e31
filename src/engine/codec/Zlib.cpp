/*
 * Runs zlib over whole buffers and reports failure as an empty optional. Compress makes one call
 * into a buffer of worst-case size, while Decompress, which cannot know its output size
 * beforehand, inflates piece by piece and checks the limit before each append.
 */
#include "engine/codec/Zlib.h"

#include <zlib.h>

#include <array>
#include <limits>

namespace eng::codec {

std::optional<std::vector<uint8_t>> Zlib::Compress(std::span<const uint8_t> bytes, int32_t level) {
  if (bytes.size() > std::numeric_limits<uLong>::max() / 2) {
    return std::nullopt;
  }
  // Goes in as the capacity and comes back from compress2 as the length written, to which the
  // buffer is then cut.
  uLongf packedSize = compressBound(static_cast<uLong>(bytes.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, bytes.data(), static_cast<uLong>(bytes.size()), level) != Z_OK) {
    return std::nullopt;
  }
  packed.resize(packedSize);
  return packed;
}

std::optional<std::vector<uint8_t>> Zlib::Decompress(std::span<const uint8_t> stream, size_t maxOutputBytes) {
  // avail_in is a uInt, so a longer input would be cut by the cast below.
  if (stream.size() > std::numeric_limits<uInt>::max()) {
    return std::nullopt;
  }
  z_stream z{};
  if (inflateInit(&z) != Z_OK) {
    return std::nullopt;
  }
  z.next_in = const_cast<Bytef*>(stream.data());
  z.avail_in = static_cast<uInt>(stream.size());
  std::vector<uint8_t> out;
  std::array<uint8_t, 128> piece{};
  int status = Z_OK;
  while (status == Z_OK) {
    z.next_out = piece.data();
    z.avail_out = static_cast<uInt>(piece.size());
    status = inflate(&z, Z_NO_FLUSH);
    const size_t produced = piece.size() - z.avail_out;
    if (status != Z_OK && status != Z_STREAM_END) {
      break;
    }
    // Tested before the append, so out never passes the limit: with 200 allowed, a full second
    // piece would make 256 and is refused.
    if (out.size() + produced > maxOutputBytes) {
      status = Z_BUF_ERROR;
      break;
    }
    out.insert(out.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(produced));
    // No progress with input left means the stream stopped short of its end.
    if (status == Z_OK && produced == 0 && z.avail_in == 0) {
      status = Z_BUF_ERROR;
    }
  }
  // Failures in the loop break instead of returning, so that inflate's state is freed here.
  inflateEnd(&z);
  if (status != Z_STREAM_END) {
    return std::nullopt;
  }
  return out;
}

}  // namespace eng::codec
