/*
 * Builds a PNG file in memory. EncodeRgb puts a filter byte before every pixel row, compresses all
 * rows as one zlib stream and wraps the result in chunks behind the file signature. An empty
 * result means that the input was refused or the compression failed.
 */
#include "engine/codec/Png.h"

#include <zlib.h>

#include "engine/codec/Zlib.h"

namespace eng::codec {

namespace {
// PNG stores its integers most significant byte first: 0x01020304 becomes 01 02 03 04.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 24));
  out.push_back(static_cast<uint8_t>(v >> 16));
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  // The CRC covers the type and the data but not the length, so it starts here.
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  PutU32(out, static_cast<uint32_t>(crc));
}
}  // namespace

std::vector<uint8_t> Png::EncodeRgb(int32_t width, int32_t height, const std::vector<uint8_t>& rgb) {
  // The signs are tested before the casts, which would turn a negative size into a huge one. A 2
  // by 2 picture needs 12 bytes.
  if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3) {
    return {};
  }
  const size_t stride = static_cast<size_t>(width) * 3;
  std::vector<uint8_t> raw;
  // One more byte a row for the filter: 2 by 3 pixels take (6 + 1) * 3 = 21 bytes.
  raw.reserve((stride + 1) * static_cast<size_t>(height));
  for (int32_t y = 0; y < height; ++y) {
    raw.push_back(0);  // filter None
    const auto row = rgb.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<size_t>(y));
    raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(stride));
  }
  const std::optional<std::vector<uint8_t>> packed = Zlib::Compress(raw, Zlib::BestCompression);
  if (!packed) {
    return {};
  }

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(width));
  PutU32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // depth 8, RGB, deflate, adaptive filters, no interlace
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", *packed);
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace eng::codec
