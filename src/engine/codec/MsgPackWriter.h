#pragma once
// Writes MessagePack values into a growing byte buffer, integers and headers in their smallest form,
// 32-bit floats always as float 32. A writer given limits checks each value as it writes it and throws
// MsgPackError for anything a reader with the same limits would refuse; ill-formed UTF-8 in a text is
// written as U+FFFD, as the platform's encoders do.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/codec/MsgPackLimits.h"

namespace eng::codec {

class MsgPackWriter {
 public:
  MsgPackWriter() = default;
  explicit MsgPackWriter(const MsgPackLimits& limits) : limits_(&limits) {}

  void Nil();
  void Bool(bool v);
  void Int(int64_t v);
  void Float(float v);
  void Str(std::string_view v);
  void Bin(std::span<const uint8_t> v);
  void ArrayHeader(uint32_t count);
  void MapHeader(uint32_t count);
  // One value that is already MessagePack (a pre-encoded key); a writer with limits counts it as one
  // element and all its bytes as text.
  void Raw(std::span<const uint8_t> bytes);

  const std::vector<uint8_t>& bytes() const { return bytes_; }
  // The document; a writer with limits first checks that it is whole and within maxBytes.
  std::vector<uint8_t> Take();
  void Clear();
  void Reserve(size_t n) { bytes_.reserve(n); }

  // The encoded form of one text, for keys written with Raw.
  static std::vector<uint8_t> EncodeStr(std::string_view v);

 private:
  // With limits: a value is whole; every container it completes is closed. Elements are counted by
  // the headers of their containers, so a value needs only this.
  void Done() {
    if (!limits_) return;
    while (depth_ > 0) {
      if (--open_[depth_ - 1] > 0) return;
      --depth_;
    }
    if (whole_) RefuseSecondValue();
    whole_ = true;
  }
  void Open(uint64_t children);
  // With limits: one text, buffer or raw value of `size` bytes, within its own and the whole limit.
  void Payload(size_t size, uint32_t max) {
    if (limits_ && (size > max || (payload_ += size) > limits_->maxPayload)) RefusePayload(size, max);
  }
  [[noreturn]] void RefuseSecondValue() const;
  [[noreturn]] void RefusePayload(size_t size, uint32_t max) const;

  std::vector<uint8_t> bytes_;
  const MsgPackLimits* limits_ = nullptr;
  static constexpr uint32_t kMaxDepth = 64;  // limits deeper than this are taken as this
  std::array<uint64_t, kMaxDepth> open_;     // with limits: the elements each open container still waits for
  uint32_t depth_ = 0;
  uint64_t elements_ = 1;  // the root, and every child of the containers written
  uint64_t payload_ = 0;
  bool whole_ = false;  // the document's one value is written
};

}  // namespace eng::codec
