#pragma once
// One decoded MessagePack document, read through MsgPackNode views.
// Decoding refuses input past its limits before it allocates for it, so outside bytes stay bounded.
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/codec/MsgPackLimits.h"

namespace eng::codec {

class MsgPackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MsgPackNode {
 public:
  enum class Type : int32_t { Nil, Bool, Int, Float, Str, Bin, Array, Map, Ext };

  Type type() const;
  bool IsNil() const { return type() == Type::Nil; }
  // A short name of the node's type, for error texts.
  std::string_view TypeName() const;

  // Each accessor throws MsgPackError when the node is of another type or out of range.
  bool AsBool() const;
  int64_t AsInt(int64_t min, int64_t max) const;
  double AsReal() const;  // float 32, float 64 or integer
  std::string_view AsStr() const;
  std::span<const uint8_t> AsBin() const;

  uint32_t ArraySize() const;
  MsgPackNode ArrayAt(uint32_t i) const;
  uint32_t MapSize() const;
  MsgPackNode MapKey(uint32_t i) const;
  MsgPackNode MapValue(uint32_t i) const;

  // Counts bytes that the reader builds from the document (records, lists, texts) against the
  // document's maxBuilt, so that what a document turns into stays bounded too; throws past it.
  void Build(uint64_t bytes) const;

 private:
  friend class MsgPackDocument;
  struct Budget {
    uint64_t built = 0;
    uint64_t maxBuilt = 0;
  };
  MsgPackNode(const void* object, Budget* budget) : object_(object), budget_(budget) {}
  const void* object_;
  Budget* budget_;
};

class MsgPackDocument {
 public:
  // Throws MsgPackError for truncated or malformed input, trailing bytes, or input past the limits.
  // Decoding holds about 16 bytes per element besides the texts and buffers, which it copies.
  static MsgPackDocument Decode(std::span<const uint8_t> bytes, const MsgPackLimits& limits = {});

  MsgPackDocument(MsgPackDocument&&) noexcept;
  MsgPackDocument& operator=(MsgPackDocument&&) noexcept;
  ~MsgPackDocument();

  MsgPackNode root() const;

 private:
  struct Impl;
  explicit MsgPackDocument(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng::codec
