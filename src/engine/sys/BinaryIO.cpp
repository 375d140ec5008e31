/*
 * Writes and reads records through one pair of helpers that put the lowest byte first, with
 * floating-point values passed as their bit patterns. On the reading side Take is the gate: it
 * checks the length and sets the lasting failure flag but does not advance, so each caller moves
 * the position itself.
 */
#include "engine/sys/BinaryIO.h"

#include <bit>

#include "engine/sys/Utf.h"

namespace eng::sys {

void BinaryWriter::WriteLittleEndian(uint64_t v, int count) {
  for (int i = 0; i < count; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void BinaryWriter::WriteSingle(float v) {
  WriteLittleEndian(std::bit_cast<uint32_t>(v), 4);
}

void BinaryWriter::WriteDouble(double v) {
  WriteLittleEndian(std::bit_cast<uint64_t>(v), 8);
}

// Seven bits a byte, lowest first, with the high bit set while more follow: 300 becomes 0xAC 0x02.
// A negative number is treated as unsigned and takes five bytes.
void BinaryWriter::Write7BitEncodedInt(int32_t v) {
  auto u = static_cast<uint32_t>(v);
  while (u >= 0x80) {
    WriteByte(static_cast<uint8_t>(u | 0x80));
    u >>= 7;
  }
  WriteByte(static_cast<uint8_t>(u));
}

void BinaryWriter::WriteString(std::string_view utf8) {
  // The prefix counts bytes, not characters.
  Write7BitEncodedInt(static_cast<int32_t>(utf8.size()));
  bytes_.insert(bytes_.end(), utf8.begin(), utf8.end());
}

bool BinaryReader::Take(size_t count) {
  if (failed_ || count > remaining()) {
    failed_ = true;
    return false;
  }
  return true;
}

uint64_t BinaryReader::ReadLittleEndian(int count) {
  if (!Take(static_cast<size_t>(count))) return 0;
  uint64_t v = 0;
  // Each byte is widened to 64 bits before the shift, since shifts of 32 and more would be
  // undefined on a 32-bit int.
  for (int i = 0; i < count; ++i) v |= uint64_t{data_[position_ + i]} << (8 * i);
  position_ += static_cast<size_t>(count);
  return v;
}

float BinaryReader::ReadSingle() {
  return std::bit_cast<float>(static_cast<uint32_t>(ReadLittleEndian(4)));
}

double BinaryReader::ReadDouble() {
  return std::bit_cast<double>(ReadLittleEndian(8));
}

std::vector<uint8_t> BinaryReader::ReadBytes(int64_t count) {
  if (count < 0) failed_ = true;
  if (failed_ || !Take(static_cast<size_t>(count))) return {};
  std::vector<uint8_t> out(data_.begin() + static_cast<std::ptrdiff_t>(position_),
                           data_.begin() + static_cast<std::ptrdiff_t>(position_ + count));
  position_ += static_cast<size_t>(count);
  return out;
}

int32_t BinaryReader::Read7BitEncodedInt() {
  uint32_t v = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    const uint8_t b = ReadByte();
    // A failed read gives 0, which would otherwise pass for the final byte of the number.
    if (failed_) return 0;
    // The fifth byte carries only the top four bits.
    if (shift == 28 && b > 0x0F) break;
    v |= static_cast<uint32_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) return static_cast<int32_t>(v);
  }
  // Reached when the fifth byte is above 0x0F, which also covers a fifth byte that asks for a
  // sixth.
  failed_ = true;
  return 0;
}

std::string BinaryReader::ReadString() {
  const int32_t length = Read7BitEncodedInt();
  // Five bytes can decode to a negative number: FF FF FF FF 0F gives -1.
  if (length < 0) failed_ = true;
  if (failed_ || !Take(static_cast<size_t>(length))) return {};
  const std::string_view raw(reinterpret_cast<const char*>(data_.data() + position_), static_cast<size_t>(length));
  position_ += static_cast<size_t>(length);
  // The position has already moved by the raw length, as the repaired text may differ in size.
  return Utf::ToValidUtf8(raw);
}

}  // namespace eng::sys
