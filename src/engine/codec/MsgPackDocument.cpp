/*
 * Decodes a MessagePack document in two passes and gives type-checked reads of the result. Decode
 * first runs BoundVisitor over the bytes to refuse what exceeds the limits, and only then lets
 * msgpack build its object tree, which the document's Impl owns. Nodes are thin views that hold a
 * pointer into that tree and one to the budget all nodes of the document share, so they must not
 * outlive the document.
 */
#include "engine/codec/MsgPackDocument.h"

#include <msgpack.hpp>

#include "engine/sys/Utf.h"

namespace eng::codec {
namespace {

const msgpack::object& Obj(const void* p) {
  return *static_cast<const msgpack::object*>(p);
}

// A pass over the bytes that allocates nothing. Every claimed array element takes at least one byte
// and every map entry two, so a document whose headers claim more than that is refused here, before
// the decoder reserves room for what the headers claim; so is one past the whole-document limits.
struct BoundVisitor : msgpack::null_visitor {
  explicit BoundVisitor(size_t size, const MsgPackLimits& limits) : budget(size), limits(limits) {}
  size_t budget;
  const MsgPackLimits& limits;
  uint32_t depth = 0;
  uint64_t elements = 0;
  uint64_t payload = 0;

  // The budget starts at the document's length and is never given back, since a byte can serve
  // only one claim. In a 10-byte document, an array of 4 leaves 6, and a nested array claiming 7
  // is refused.
  bool Claim(uint64_t bytes) {
    if (bytes > budget) throw MsgPackError("document headers claim more than its length");
    budget -= static_cast<size_t>(bytes);
    return true;
  }
  bool Element() {
    // Containers, keys and values each count as one: a map with two entries of plain values makes
    // 5.
    if (++elements > limits.maxElements) throw MsgPackError("document has too many elements");
    return true;
  }
  bool Payload(uint32_t size, uint32_t max, const char* what) {
    if (size > max) throw MsgPackError(std::string(what) + " too long");
    payload += size;
    if (payload > limits.maxPayload) throw MsgPackError("document holds too many bytes of texts and buffers");
    return Element();
  }
  bool visit_nil() { return Element(); }
  bool visit_boolean(bool) { return Element(); }
  bool visit_positive_integer(uint64_t) { return Element(); }
  bool visit_negative_integer(int64_t) { return Element(); }
  bool visit_float32(float) { return Element(); }
  bool visit_float64(double) { return Element(); }
  bool visit_str(const char* v, uint32_t size) {
    if (limits.utf8 && !eng::sys::Utf::IsValidUtf8(std::string_view(v, size))) throw MsgPackError("text is not UTF-8");
    return Payload(size, limits.maxStr, "text");
  }
  bool visit_bin(const char*, uint32_t size) { return Payload(size, limits.maxBin, "bin"); }
  bool visit_ext(const char*, uint32_t size) { return Payload(size, limits.maxExt, "ext"); }
  bool start_array(uint32_t n) {
    if (n > limits.maxArray) throw MsgPackError("array too long");
    if (++depth > limits.maxDepth) throw MsgPackError("nesting too deep");
    Element();
    return Claim(n);
  }
  bool end_array() {
    // Depth measures nesting, not the number of containers: [[1],[2]] reaches 2, because the first
    // inner array is closed before the second opens.
    --depth;
    return true;
  }
  bool start_map(uint32_t n) {
    if (n > limits.maxMap) throw MsgPackError("map too long");
    if (++depth > limits.maxDepth) throw MsgPackError("nesting too deep");
    Element();
    // The 64-bit factor keeps the product from wrapping: twice 2147483648 would be 0 in 32 bits.
    return Claim(2ull * n);
  }
  bool end_map() {
    --depth;
    return true;
  }
  void parse_error(size_t, size_t) { throw MsgPackError("not MessagePack"); }
  void insufficient_bytes(size_t, size_t) { throw MsgPackError("truncated MessagePack"); }
};

// Being noreturn, it can end AsInt and AsReal without a value to return.
[[noreturn]] void TypeMismatch(const MsgPackNode& node, std::string_view wanted) {
  throw MsgPackError("expected " + std::string(wanted) + ", found " + std::string(node.TypeName()));
}

}  // namespace

// Lives on the heap, so moving the document keeps both members at their addresses and existing
// nodes stay valid.
struct MsgPackDocument::Impl {
  msgpack::object_handle handle;
  MsgPackNode::Budget budget;
};

MsgPackDocument::MsgPackDocument(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
MsgPackDocument::MsgPackDocument(MsgPackDocument&&) noexcept = default;
MsgPackDocument& MsgPackDocument::operator=(MsgPackDocument&&) noexcept = default;
MsgPackDocument::~MsgPackDocument() = default;

MsgPackDocument MsgPackDocument::Decode(std::span<const uint8_t> bytes, const MsgPackLimits& limits) {
  if (bytes.size() > limits.maxBytes) throw MsgPackError("document too large");
  if (bytes.empty()) throw MsgPackError("empty document");
  const char* data = reinterpret_cast<const char*>(bytes.data());
  try {
    BoundVisitor bound(bytes.size(), limits);
    size_t offset = 0;
    if (!msgpack::parse(data, bytes.size(), offset, bound)) throw MsgPackError("not MessagePack");
    // The parse stops after one complete value. Two nil bytes in a row leave the offset at 1 of 2
    // and are refused.
    if (offset != bytes.size()) throw MsgPackError("trailing bytes after the document");

    msgpack::unpack_limit unpackLimit(limits.maxArray, limits.maxMap, limits.maxStr, limits.maxBin, limits.maxExt,
                                      limits.maxDepth);
    auto impl = std::make_unique<Impl>();
    // With no reference function given, msgpack copies texts and buffers into the handle, so the
    // input bytes may go once Decode returns.
    impl->handle = msgpack::unpack(data, bytes.size(), nullptr, nullptr, unpackLimit);
    impl->budget.maxBuilt = limits.maxBuilt;
    return MsgPackDocument(std::move(impl));
  } catch (const MsgPackError&) {
    // MsgPackError is itself a std::exception; without this clause the next one would catch it and
    // put a second prefix before its text.
    throw;
  } catch (const std::exception& e) {
    throw MsgPackError(std::string("not MessagePack: ") + e.what());
  }
}

MsgPackNode MsgPackDocument::root() const {
  return MsgPackNode(&impl_->handle.get(), &impl_->budget);
}

// Folds msgpack's two integer kinds into Int and its two float kinds into Float, so callers need
// not care how a number was written.
MsgPackNode::Type MsgPackNode::type() const {
  switch (Obj(object_).type) {
    case msgpack::type::NIL: return Type::Nil;
    case msgpack::type::BOOLEAN: return Type::Bool;
    case msgpack::type::POSITIVE_INTEGER:
    case msgpack::type::NEGATIVE_INTEGER: return Type::Int;
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64: return Type::Float;
    case msgpack::type::STR: return Type::Str;
    case msgpack::type::BIN: return Type::Bin;
    case msgpack::type::ARRAY: return Type::Array;
    case msgpack::type::MAP: return Type::Map;
    default: return Type::Ext;
  }
}

std::string_view MsgPackNode::TypeName() const {
  switch (type()) {
    case Type::Nil: return "nil";
    case Type::Bool: return "boolean";
    case Type::Int: return "integer";
    case Type::Float: return "float";
    case Type::Str: return "text";
    case Type::Bin: return "bin";
    case Type::Array: return "array";
    case Type::Map: return "map";
    case Type::Ext: return "ext";
  }
  return "ext";
}

bool MsgPackNode::AsBool() const {
  if (type() != Type::Bool) TypeMismatch(*this, "boolean");
  return Obj(object_).via.boolean;
}

int64_t MsgPackNode::AsInt(int64_t min, int64_t max) const {
  const auto& o = Obj(object_);
  if (o.type == msgpack::type::POSITIVE_INTEGER) {
    // A negative max is ruled out first, as its unsigned cast would be huge and let any value
    // through. What passes is no larger than max, so the cast to int64_t below cannot overflow.
    if (max < 0 || o.via.u64 > static_cast<uint64_t>(max)) throw MsgPackError("integer out of range");
    const auto v = static_cast<int64_t>(o.via.u64);
    if (v < min) throw MsgPackError("integer out of range");
    return v;
  }
  if (o.type == msgpack::type::NEGATIVE_INTEGER) {
    if (o.via.i64 < min || o.via.i64 > max) throw MsgPackError("integer out of range");
    return o.via.i64;
  }
  TypeMismatch(*this, "integer");
}

double MsgPackNode::AsReal() const {
  const auto& o = Obj(object_);
  switch (o.type) {
    case msgpack::type::FLOAT32:
    // msgpack widens a 32-bit float when decoding, so both kinds are read from the same field.
    case msgpack::type::FLOAT64: return o.via.f64;
    // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
    case msgpack::type::POSITIVE_INTEGER: return static_cast<double>(o.via.u64);
    case msgpack::type::NEGATIVE_INTEGER: return static_cast<double>(o.via.i64);
    default: TypeMismatch(*this, "float");
  }
}

std::string_view MsgPackNode::AsStr() const {
  if (type() != Type::Str) TypeMismatch(*this, "text");
  const auto& s = Obj(object_).via.str;
  // A view into the document's memory, with its length given and no terminating zero to rely on.
  return {s.ptr, s.size};
}

std::span<const uint8_t> MsgPackNode::AsBin() const {
  if (type() != Type::Bin) TypeMismatch(*this, "bin");
  const auto& b = Obj(object_).via.bin;
  return {reinterpret_cast<const uint8_t*>(b.ptr), b.size};
}

uint32_t MsgPackNode::ArraySize() const {
  if (type() != Type::Array) TypeMismatch(*this, "array");
  return Obj(object_).via.array.size;
}

MsgPackNode MsgPackNode::ArrayAt(uint32_t i) const {
  // ArraySize also checks the type, so a node that is no array throws before the index is
  // compared.
  if (i >= ArraySize()) throw MsgPackError("array index out of range");
  return MsgPackNode(&Obj(object_).via.array.ptr[i], budget_);
}

uint32_t MsgPackNode::MapSize() const {
  if (type() != Type::Map) TypeMismatch(*this, "map");
  return Obj(object_).via.map.size;
}

// Entries keep the document's order, and the same index gives the matching MapValue. Repeated keys
// stay separate entries, so a reader must decide which one counts.
MsgPackNode MsgPackNode::MapKey(uint32_t i) const {
  if (i >= MapSize()) throw MsgPackError("map index out of range");
  return MsgPackNode(&Obj(object_).via.map.ptr[i].key, budget_);
}

MsgPackNode MsgPackNode::MapValue(uint32_t i) const {
  if (i >= MapSize()) throw MsgPackError("map index out of range");
  return MsgPackNode(&Obj(object_).via.map.ptr[i].val, budget_);
}

// The total is shared by all nodes of the document and never falls. With a maxBuilt of 100, calls
// of 60 and 40 pass and a further 1 throws. Call it before building, so that the refusal comes
// ahead of the allocation.
void MsgPackNode::Build(uint64_t bytes) const {
  budget_->built += bytes;
  if (budget_->built > budget_->maxBuilt) throw MsgPackError("the document builds more than its budget");
}

}  // namespace eng::codec
