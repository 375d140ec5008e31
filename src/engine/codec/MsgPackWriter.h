#pragma once
// Writes MessagePack values into a growing byte buffer, integers and headers in their smallest form,
// 32-bit floats always as float 32.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace eng::codec {

class MsgPackWriter {
 public:
  void Nil();
  void Bool(bool v);
  void Int(int64_t v);
  void Float(float v);
  void Str(std::string_view v);
  void Bin(std::span<const uint8_t> v);
  void ArrayHeader(uint32_t count);
  void MapHeader(uint32_t count);
  // Bytes that are already MessagePack (pre-encoded keys).
  void Raw(std::span<const uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }
  void Clear() { bytes_.clear(); }
  void Reserve(size_t n) { bytes_.reserve(n); }

  // The encoded form of one text, for keys written with Raw.
  static std::vector<uint8_t> EncodeStr(std::string_view v);

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace eng::codec
