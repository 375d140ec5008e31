#pragma once
// The save-record encoding: how each member type is written and read, and the two record forms
// (keyed map, position array) that every record formatter is made of.
//
// Reading: a keyed record reads every key its writer writes and refuses a record missing one or
// holding another; a position record reads the positions that occur (a missing one reads as its zero
// value, extra ones are skipped). A value of the wrong type or out of range throws SaveFormatError (the save store
// reports it), and so does a document that builds more than the document's budget (every record, list element,
// dictionary entry and text counted by its size as it is built).
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/codec/MsgPackDocument.h"
#include "engine/codec/MsgPackWriter.h"
#include "engine/sys/DateTime.h"
#include "services/FileLayer.h"

using SaveWriter = eng::codec::MsgPackWriter;
using SaveNode = eng::codec::MsgPackNode;
using SaveFormatError = eng::codec::MsgPackError;

namespace savefmt {

// What a save document may hold: far above what the game writes, low enough that damaged or hostile
// input cannot make reading allocate without bound. The save store writes with the same limits, so
// it never writes a file that it would refuse to read.
inline constexpr eng::codec::MsgPackLimits kLimits = {.maxBytes = FileLayer::MaxFileSize,
                                                      .maxArray = 1u << 16,
                                                      .maxMap = 1u << 16,
                                                      .maxStr = 1u << 16,
                                                      .maxBin = 1u << 16,
                                                      .maxExt = 1u << 16,
                                                      .maxDepth = 24,
                                                      .maxElements = 1u << 18,
                                                      .maxPayload = 4u << 20,
                                                      .maxBuilt = 16u << 20};

// What building a record or a node of a tree costs besides its own size (the shared or node links).
inline constexpr uint64_t kLinkCost = 32;

template <class T>
struct Value;

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Value<T> {
  static void Write(SaveWriter& w, T v) { w.Int(static_cast<int64_t>(v)); }
  static T Read(const SaveNode& n) {
    return static_cast<T>(n.AsInt(std::numeric_limits<T>::min(), static_cast<int64_t>(std::numeric_limits<T>::max())));
  }
};

template <class T>
requires std::is_enum_v<T>
struct Value<T> {
  using U = std::underlying_type_t<T>;
  static void Write(SaveWriter& w, T v) { Value<U>::Write(w, static_cast<U>(v)); }
  static T Read(const SaveNode& n) { return static_cast<T>(Value<U>::Read(n)); }
};

template <>
struct Value<bool> {
  static void Write(SaveWriter& w, bool v) { w.Bool(v); }
  static bool Read(const SaveNode& n) { return n.AsBool(); }
};

template <>
struct Value<float> {
  static void Write(SaveWriter& w, float v) { w.Float(v); }
  static float Read(const SaveNode& n) { return static_cast<float>(n.AsReal()); }
};

// Text: nil when absent.
template <>
struct Value<std::optional<std::string>> {
  static void Write(SaveWriter& w, const std::optional<std::string>& v) {
    if (v) {
      w.Str(*v);
    } else {
      w.Nil();
    }
  }
  static std::optional<std::string> Read(const SaveNode& n) {
    if (n.IsNil()) return std::nullopt;
    const std::string_view text = n.AsStr();
    n.Build(text.size());
    return std::string(text);
  }
};

// Byte buffer: bin; nil reads as an empty buffer (the record's load step sizes it).
template <>
struct Value<std::vector<uint8_t>> {
  static void Write(SaveWriter& w, const std::vector<uint8_t>& v) { w.Bin(v); }
  static std::vector<uint8_t> Read(const SaveNode& n) {
    if (n.IsNil()) return {};
    const auto b = n.AsBin();
    n.Build(b.size());
    return {b.begin(), b.end()};
  }
};

// Date: its 64-bit binary form (ticks and kind; a local date as its UTC ticks).
template <>
struct Value<eng::sys::DateTime> {
  static void Write(SaveWriter& w, const eng::sys::DateTime& v) { w.Int(v.ToBinary()); }
  static eng::sys::DateTime Read(const SaveNode& n) {
    return eng::sys::DateTime::FromBinary(
        n.AsInt(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()));
  }
};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// Nested record: its own form, nil for none. Each record type declares Serialize and Deserialize
// beside itself; they are found by argument-dependent lookup.
template <class R>
struct Value<std::shared_ptr<R>> {
  static void Write(SaveWriter& w, const std::shared_ptr<R>& v) {
    if (v) {
      Serialize(w, *v);
    } else {
      w.Nil();
    }
  }
  static std::shared_ptr<R> Read(const SaveNode& n) {
    if (n.IsNil()) return nullptr;
    auto r = Blank(n);
    Deserialize(n, *r);
    return r;
  }
  static std::shared_ptr<R> Blank(const SaveNode& n) {
    n.Build(sizeof(R) + kLinkCost);
    return std::make_shared<R>();
  }
};

// A list whose record form writes nil instead of an empty array; specialised beside its element type.
template <class T>
struct NilWhenEmpty : std::false_type {};

// Array or list. A nil document value reads as an empty list, so lists are always usable; a nil
// record inside a list of records reads as a blank record in its place, so the later elements keep
// their positions and nobody meets a none.
template <class T>
struct Value<std::vector<T>> {
  static void Write(SaveWriter& w, const std::vector<T>& v) {
    if (NilWhenEmpty<T>::value && v.empty()) {
      w.Nil();
      return;
    }
    w.ArrayHeader(static_cast<uint32_t>(v.size()));
    for (const auto& e : v) Value<T>::Write(w, e);
  }
  static std::vector<T> Read(const SaveNode& n) {
    std::vector<T> out;
    if (n.IsNil()) return out;
    const uint32_t size = n.ArraySize();
    n.Build(uint64_t{size} * sizeof(T));
    out.reserve(size);
    for (uint32_t i = 0; i < size; ++i) {
      const SaveNode e = n.ArrayAt(i);
      if constexpr (IsSharedPtr<T>::value) {
        if (e.IsNil()) {
          out.push_back(Value<T>::Blank(e));
          continue;
        }
      }
      out.push_back(Value<T>::Read(e));
    }
    return out;
  }
};

// A list that may be absent (written nil when absent).
template <class T>
struct Value<std::optional<std::vector<T>>> {
  static void Write(SaveWriter& w, const std::optional<std::vector<T>>& v) {
    if (v) {
      Value<std::vector<T>>::Write(w, *v);
    } else {
      w.Nil();
    }
  }
  static std::optional<std::vector<T>> Read(const SaveNode& n) {
    if (n.IsNil()) return std::nullopt;
    return Value<std::vector<T>>::Read(n);
  }
};

// Set of integers: an array of its members.
template <class T>
struct Value<std::set<T>> {
  static void Write(SaveWriter& w, const std::set<T>& v) {
    w.ArrayHeader(static_cast<uint32_t>(v.size()));
    for (const auto& e : v) Value<T>::Write(w, e);
  }
  static std::set<T> Read(const SaveNode& n) {
    std::set<T> out;
    if (n.IsNil()) return out;
    const uint32_t size = n.ArraySize();
    n.Build(uint64_t{size} * (sizeof(T) + kLinkCost));
    for (uint32_t i = 0; i < size; ++i) out.insert(Value<T>::Read(n.ArrayAt(i)));
    return out;
  }
};

// Dictionary with integer keys: a map, key then value per entry; a later duplicate key wins.
template <class K, class V>
struct Value<std::map<K, V>> {
  static void Write(SaveWriter& w, const std::map<K, V>& v) {
    w.MapHeader(static_cast<uint32_t>(v.size()));
    for (const auto& [k, e] : v) {
      Value<K>::Write(w, k);
      Value<V>::Write(w, e);
    }
  }
  static std::map<K, V> Read(const SaveNode& n) {
    std::map<K, V> out;
    if (n.IsNil()) return out;
    const uint32_t size = n.MapSize();
    n.Build(uint64_t{size} * (sizeof(K) + sizeof(V) + kLinkCost));
    for (uint32_t i = 0; i < size; ++i) {
      const K key = Value<K>::Read(n.MapKey(i));
      const SaveNode e = n.MapValue(i);
      if constexpr (IsSharedPtr<V>::value) {
        if (e.IsNil()) {
          out.erase(key);
          continue;
        }
      }
      out.insert_or_assign(key, Value<V>::Read(e));
    }
    return out;
  }
};

template <class T, class M>
struct Field {
  std::string_view name;
  M T::*member;
};

template <class T, class M>
constexpr Field<T, M> F(std::string_view name, M T::*member) {
  return {name, member};
}

// A record written as a map of its members' names to their values, in layout order.
template <class T, class... M>
class KeyedFormat {
 public:
  explicit KeyedFormat(Field<T, M>... fields) : fields_(fields...) {
    size_t i = 0;
    ((keys_[i++] = SaveWriter::EncodeStr(fields.name)), ...);
  }

  void Write(SaveWriter& w, const T& v) const {
    w.MapHeader(static_cast<uint32_t>(sizeof...(M)));
    WriteAll(w, v, std::index_sequence_for<M...>{});
  }

  // Every key the writer writes must occur and no other: a record with a key missing or one too many
  // was not written so (a flipped bit, a cut or spliced file) and is refused instead of read as less.
  void Read(const SaveNode& n, T& v) const {
    const uint32_t size = n.MapSize();
    std::array<bool, sizeof...(M)> seen{};
    for (uint32_t i = 0; i < size; ++i) {
      const SaveNode key = n.MapKey(i);
      if (key.type() != SaveNode::Type::Str) throw SaveFormatError("a record key that is not a text");
      const std::string_view text = key.AsStr();
      if (!ReadMatching(text, n.MapValue(i), v, seen, std::index_sequence_for<M...>{})) {
        throw SaveFormatError("a record key that no record writes: " + std::string(text));
      }
    }
    for (size_t i = 0; i < sizeof...(M); ++i) {
      if (!seen[i]) throw SaveFormatError("a record without its key " + std::string(Name(i)));
    }
  }

 private:
  template <size_t... I>
  void WriteAll(SaveWriter& w, const T& v, std::index_sequence<I...>) const {
    ((w.Raw(keys_[I]), Value<M>::Write(w, v.*(std::get<I>(fields_).member))), ...);
  }
  template <size_t... I>
  bool ReadMatching(std::string_view key, const SaveNode& value, T& v, std::array<bool, sizeof...(M)>& seen,
                    std::index_sequence<I...>) const {
    return ((std::get<I>(fields_).name == key
                 ? (v.*(std::get<I>(fields_).member) = Value<M>::Read(value), seen[I] = true, true)
                 : false) ||
            ...);
  }
  std::string_view Name(size_t i) const {
    std::string_view name;
    size_t at = 0;
    std::apply([&](const auto&... field) { ((at++ == i ? (name = field.name, 0) : 0), ...); }, fields_);
    return name;
  }

  std::tuple<Field<T, M>...> fields_;
  std::array<std::vector<uint8_t>, sizeof...(M)> keys_;
};

// A record written as an array of its members in position order.
template <class T, class... M>
class PositionalFormat {
 public:
  explicit PositionalFormat(M T::*... members) : members_(members...) {}

  void Write(SaveWriter& w, const T& v) const {
    w.ArrayHeader(static_cast<uint32_t>(sizeof...(M)));
    WriteAll(w, v, std::index_sequence_for<M...>{});
  }

  void Read(const SaveNode& n, T& v) const {
    const uint32_t size = n.ArraySize();
    ReadAll(n, size, v, std::index_sequence_for<M...>{});
  }

 private:
  template <size_t... I>
  void WriteAll(SaveWriter& w, const T& v, std::index_sequence<I...>) const {
    (Value<M>::Write(w, v.*(std::get<I>(members_))), ...);
  }
  template <size_t... I>
  void ReadAll(const SaveNode& n, uint32_t size, T& v, std::index_sequence<I...>) const {
    ((v.*(std::get<I>(members_)) = I < size ? Value<M>::Read(n.ArrayAt(static_cast<uint32_t>(I))) : M{}), ...);
  }

  std::tuple<M T::*...> members_;
};

}  // namespace savefmt

// Defines a record's Serialize and Deserialize from its format object.
#define SAVE_RECORD_FORMAT(Type, format)         \
  void Serialize(SaveWriter& w, const Type& v) { \
    (format).Write(w, v);                        \
  }                                              \
  void Deserialize(const SaveNode& n, Type& v) { \
    (format).Read(n, v);                         \
  }
