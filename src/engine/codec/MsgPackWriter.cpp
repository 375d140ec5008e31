#include "engine/codec/MsgPackWriter.h"

#include <bit>
#include <msgpack.hpp>

namespace eng::codec {
namespace {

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

void MsgPackWriter::Nil() {
  VectorStream s{&bytes_};
  Packer(s).pack_nil();
}

void MsgPackWriter::Bool(bool v) {
  VectorStream s{&bytes_};
  if (v) {
    Packer(s).pack_true();
  } else {
    Packer(s).pack_false();
  }
}

void MsgPackWriter::Int(int64_t v) {
  VectorStream s{&bytes_};
  Packer(s).pack_int64(v);
}

// Always float 32: the library would write a whole number (and -0.0) as an integer.
void MsgPackWriter::Float(float v) {
  const uint32_t bits = std::bit_cast<uint32_t>(v);
  bytes_.insert(bytes_.end(), {0xca, static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16),
                               static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits)});
}

void MsgPackWriter::Str(std::string_view v) {
  VectorStream s{&bytes_};
  auto p = Packer(s);
  p.pack_str(static_cast<uint32_t>(v.size()));
  p.pack_str_body(v.data(), static_cast<uint32_t>(v.size()));
}

void MsgPackWriter::Bin(std::span<const uint8_t> v) {
  VectorStream s{&bytes_};
  auto p = Packer(s);
  p.pack_bin(static_cast<uint32_t>(v.size()));
  p.pack_bin_body(reinterpret_cast<const char*>(v.data()), static_cast<uint32_t>(v.size()));
}

void MsgPackWriter::ArrayHeader(uint32_t count) {
  VectorStream s{&bytes_};
  Packer(s).pack_array(count);
}

void MsgPackWriter::MapHeader(uint32_t count) {
  VectorStream s{&bytes_};
  Packer(s).pack_map(count);
}

std::vector<uint8_t> MsgPackWriter::EncodeStr(std::string_view v) {
  MsgPackWriter w;
  w.Str(v);
  return w.Take();
}

}  // namespace eng::codec
