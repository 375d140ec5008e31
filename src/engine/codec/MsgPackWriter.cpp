/*
 * Appends MessagePack values to one byte buffer, floats and raw bytes directly and the rest
 * through the library's packer. With limits, the writer also tracks the document's shape: a header
 * passes its child count to Open, and each finished value calls Done, which counts down the
 * innermost open container and closes those it completes. Take hands the buffer over once the
 * single root value is whole. Without limits none of this is tracked, and the caller must write as
 * many values as its headers announce.
 */
#include "engine/codec/MsgPackWriter.h"

#include <algorithm>
#include <bit>
#include <msgpack.hpp>

#include "engine/codec/MsgPackDocument.h"
#include "engine/sys/Utf.h"

namespace eng::codec {
namespace {

// The packer asks of its stream only this write call; the pointer makes it append straight to the
// writer's buffer.
struct VectorStream {
  std::vector<uint8_t>* out;
  void write(const char* data, size_t size) {
    out->insert(out->end(), reinterpret_cast<const uint8_t*>(data), reinterpret_cast<const uint8_t*>(data) + size);
  }
};

msgpack::packer<VectorStream> Packer(VectorStream& stream) {
  return msgpack::packer<VectorStream>(stream);
}

}  // namespace

void MsgPackWriter::RefuseSecondValue() const {
  throw MsgPackError("a second value after the document");
}

// An array header of 2 at the root raises elements_ from 1 to 3 and sets open_[0] to 2; the second
// Done after it closes the array and marks the document whole.
void MsgPackWriter::Open(uint64_t children) {
  if (!limits_) return;
  // Done would notice a second root container only after its children were written, so it is
  // refused here.
  if (depth_ == 0 && whole_) RefuseSecondValue();
  // The bound also keeps depth_ a valid index into open_. An empty container needs a free level
  // too, though it never takes one.
  if (depth_ + 1 > std::min(limits_->maxDepth, kMaxDepth)) throw MsgPackError("nesting too deep");
  if ((elements_ += children) > limits_->maxElements) throw MsgPackError("document has too many elements");
  // No child will follow whose Done could close an empty container, so it is whole at once.
  if (children == 0) {
    Done();
  } else {
    open_[depth_++] = children;
  }
}

void MsgPackWriter::RefusePayload(size_t size, uint32_t max) const {
  if (size > max) throw MsgPackError("a text, buffer or key too long");
  throw MsgPackError("document holds too many bytes of texts and buffers");
}

void MsgPackWriter::Nil() {
  VectorStream s{&bytes_};
  Packer(s).pack_nil();
  Done();
}

void MsgPackWriter::Bool(bool v) {
  VectorStream s{&bytes_};
  if (v) {
    Packer(s).pack_true();
  } else {
    Packer(s).pack_false();
  }
  Done();
}

void MsgPackWriter::Int(int64_t v) {
  VectorStream s{&bytes_};
  Packer(s).pack_int64(v);
  Done();
}

// Always float 32: the library would write a whole number (and -0.0) as an integer.
void MsgPackWriter::Float(float v) {
  // Big-endian after the type byte: 1.0f is 0x3f800000 and becomes ca 3f 80 00 00.
  const uint32_t bits = std::bit_cast<uint32_t>(v);
  bytes_.insert(bytes_.end(), {0xca, static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16),
                               static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits)});
  Done();
}

void MsgPackWriter::Str(std::string_view v) {
  if (limits_ && limits_->utf8 && !eng::sys::Utf::IsValidUtf8(v)) {
    // Starting over with the repaired text makes the limits measure what is written: each U+FFFD
    // counts as three bytes.
    Str(eng::sys::Utf::ToValidUtf8(v));
    return;
  }
  Payload(v.size(), limits_ ? limits_->maxStr : 0);
  VectorStream s{&bytes_};
  auto p = Packer(s);
  p.pack_str(static_cast<uint32_t>(v.size()));
  p.pack_str_body(v.data(), static_cast<uint32_t>(v.size()));
  Done();
}

void MsgPackWriter::Bin(std::span<const uint8_t> v) {
  Payload(v.size(), limits_ ? limits_->maxBin : 0);
  VectorStream s{&bytes_};
  auto p = Packer(s);
  p.pack_bin(static_cast<uint32_t>(v.size()));
  p.pack_bin_body(reinterpret_cast<const char*>(v.data()), static_cast<uint32_t>(v.size()));
  Done();
}

void MsgPackWriter::ArrayHeader(uint32_t count) {
  if (limits_ && count > limits_->maxArray) throw MsgPackError("array too long");
  VectorStream s{&bytes_};
  Packer(s).pack_array(count);
  Open(count);
}

void MsgPackWriter::MapHeader(uint32_t count) {
  if (limits_ && count > limits_->maxMap) throw MsgPackError("map too long");
  VectorStream s{&bytes_};
  Packer(s).pack_map(count);
  // Keys and values are awaited singly, so 3 entries are 6 children; 64-bit arithmetic keeps large
  // counts from wrapping.
  Open(2ull * count);
}

// The bytes are copied unexamined and must be exactly one whole value, or the count of children no
// longer fits the document.
void MsgPackWriter::Raw(std::span<const uint8_t> bytes) {
  Payload(bytes.size(), limits_ ? limits_->maxStr : 0);
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  Done();
}

std::vector<uint8_t> MsgPackWriter::Take() {
  if (limits_) {
    if (bytes_.size() > limits_->maxBytes) throw MsgPackError("document too large");
    if (!whole_) throw MsgPackError("the document is not whole");
  }
  // The counters and whole_ stay as they are, so a writer with limits needs Clear before its next
  // document.
  return std::move(bytes_);
}

void MsgPackWriter::Clear() {
  bytes_.clear();
  depth_ = 0;
  elements_ = 1;
  payload_ = 0;
  whole_ = false;
}

std::vector<uint8_t> MsgPackWriter::EncodeStr(std::string_view v) {
  MsgPackWriter w;
  w.Str(v);
  return w.Take();
}

}  // namespace eng::codec
