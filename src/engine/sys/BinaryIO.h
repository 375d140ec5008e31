#pragma once
// Little-endian binary records: fixed-width numbers and strings as UTF-8 bytes behind a 7-bit
// length prefix. The reader never reads past its data: a short or malformed record sets `failed()`,
// and from then on every read gives zero / empty.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng::sys {

class BinaryWriter {
 public:
  void WriteByte(uint8_t v) { bytes_.push_back(v); }
  void WriteBoolean(bool v) { WriteByte(v ? 1 : 0); }
  void WriteInt16(int16_t v) { WriteLittleEndian(static_cast<uint16_t>(v), 2); }
  void WriteUInt16(uint16_t v) { WriteLittleEndian(v, 2); }
  void WriteInt32(int32_t v) { WriteLittleEndian(static_cast<uint32_t>(v), 4); }
  void WriteUInt32(uint32_t v) { WriteLittleEndian(v, 4); }
  void WriteInt64(int64_t v) { WriteLittleEndian(static_cast<uint64_t>(v), 8); }
  void WriteUInt64(uint64_t v) { WriteLittleEndian(v, 8); }
  void WriteSingle(float v);
  void WriteDouble(double v);
  void WriteBytes(std::span<const uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  void Write7BitEncodedInt(int32_t v);
  void WriteString(std::string_view utf8);

  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::vector<uint8_t> TakeBytes() { return std::move(bytes_); }

 private:
  void WriteLittleEndian(uint64_t v, int count);
  std::vector<uint8_t> bytes_;
};

class BinaryReader {
 public:
  explicit BinaryReader(std::span<const uint8_t> data) : data_(data) {}

  uint8_t ReadByte() { return static_cast<uint8_t>(ReadLittleEndian(1)); }
  bool ReadBoolean() { return ReadByte() != 0; }
  int16_t ReadInt16() { return static_cast<int16_t>(ReadLittleEndian(2)); }
  uint16_t ReadUInt16() { return static_cast<uint16_t>(ReadLittleEndian(2)); }
  int32_t ReadInt32() { return static_cast<int32_t>(ReadLittleEndian(4)); }
  uint32_t ReadUInt32() { return static_cast<uint32_t>(ReadLittleEndian(4)); }
  int64_t ReadInt64() { return static_cast<int64_t>(ReadLittleEndian(8)); }
  uint64_t ReadUInt64() { return ReadLittleEndian(8); }
  float ReadSingle();
  double ReadDouble();
  // A negative count or one beyond the data fails.
  std::vector<uint8_t> ReadBytes(int64_t count);
  // At most five bytes; a longer or overflowing prefix fails.
  int32_t Read7BitEncodedInt();
  // Ill-formed UTF-8 comes back with U+FFFD in its place.
  std::string ReadString();

  bool failed() const { return failed_; }
  size_t position() const { return position_; }
  size_t remaining() const { return data_.size() - position_; }

 private:
  uint64_t ReadLittleEndian(int count);
  bool Take(size_t count);
  std::span<const uint8_t> data_;
  size_t position_ = 0;
  bool failed_ = false;
};

}  // namespace eng::sys
