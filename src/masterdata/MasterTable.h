#pragma once
// The master-table framework: record types, their containers, loading and lookup by key.
//
// Adding a table is mechanical:
//   1. In masterdata/<Name>.h list the columns once, in declared order:
//        #define MASTER_COLUMNS_Rod(C) C(MasterEnum::Rod, id) C(int32_t, value) C(Lstring, name) ...
//      and declare the record:
//        class Rod {
//          MASTER_RECORD(Rod, MASTER_COLUMNS_Rod)        // fields rod.id_, accessors rod.id(), JSON reader
//          MASTER_TABLE(Rod, MasterEnum::Rod, id)        // or MASTER_PLAIN_TABLE(Rod) for tables without index
//         public:
//          ...derived fields, lookups, static void Preprocess();
//        };
//        MASTER_TABLE_ALIAS(Rod)                         // MasterData::Table::Rod_Table
//      Column types: int32_t, float, bool, std::string, Lstring, MasterEnum values, std::vector of int32_t,
//      of texts or of MasterEnum values, and records with their own column list (stored inline as an object).
//   2. Put MasterRegistration<Rod>() into MasterDataRegistrar.cpp at its place in the fixed order, and the
//      table's Preprocess (if any) into the step list of MasterDataExtension.cpp.
//   3. Add its asset assets/Data/MasterData/<Name>.json: {"$type": "MasterData.Table.<Name>_Table",
//      "recoards": [...], "indexTable": {"<key>": position, ...}} with columns named "<column>_".
//
// An asset is read once per process and then kept (as the resource cache keeps it): a second Preprocess
// reuses the same rows, so rows that readers hold stay valid. A malformed asset (wrong type, a column
// missing or of the wrong type, an index that does not match the rows) is refused with one warning and
// counts as missing.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ProcessStatic.h"
#include "foundation/Language.h"
#include "foundation/Lstring.h"

namespace MasterData {

// One row (or inline record) of a table asset being read. Reading stops at the first problem, which is
// kept as text for the refusal warning.
class ColumnReader {
 public:
  // `context` names the row for messages, `path` the inline record being read ("cond1_.").
  ColumnReader(const nlohmann::json& object, std::string& problem, std::string context, std::string path = {})
      : object_(&object), problem_(&problem), context_(std::move(context)), path_(std::move(path)) {}

  const nlohmann::json* Find(const char* key) const;
  // Records the problem of column `key` and gives false.
  bool Fail(const char* key, std::string_view what) const;
  std::optional<ColumnReader> Child(const char* key) const;

 private:
  const nlohmann::json* object_;
  std::string* problem_;
  std::string context_;
  std::string path_;
};

bool ReadColumn(const ColumnReader& in, const char* key, int32_t& out);
bool ReadColumn(const ColumnReader& in, const char* key, float& out);
bool ReadColumn(const ColumnReader& in, const char* key, bool& out);
bool ReadColumn(const ColumnReader& in, const char* key, std::string& out);
bool ReadColumn(const ColumnReader& in, const char* key, Lstring& out);
bool ReadColumn(const ColumnReader& in, const char* key, std::vector<int32_t>& out);
bool ReadColumn(const ColumnReader& in, const char* key, std::vector<std::string>& out);

template <class E>
requires std::is_enum_v<E>
bool ReadColumn(const ColumnReader& in, const char* key, E& out) {
  int32_t v = 0;
  if (!ReadColumn(in, key, v)) return false;
  out = static_cast<E>(v);
  return true;
}

template <class E>
requires std::is_enum_v<E>
bool ReadColumn(const ColumnReader& in, const char* key, std::vector<E>& out) {
  std::vector<int32_t> values;
  if (!ReadColumn(in, key, values)) return false;
  out.clear();
  out.reserve(values.size());
  for (int32_t v : values) out.push_back(static_cast<E>(v));
  return true;
}

template <class R>
requires requires(const ColumnReader& in, R& r) {
  R::ReadColumns(in, r);
}
bool ReadColumn(const ColumnReader& in, const char* key, R& out) {
  auto child = in.Child(key);
  return child && R::ReadColumns(*child, out);
}

inline void ApplyLanguage(Lstring& text, Language language) {
  text.ChangeLanguage(language);
}
template <class T>
void ApplyLanguage(T&, Language) {}

// Keys: id enumerations and integers are stored as int32_t, text keys as text.
inline int32_t KeyValue(int32_t key) {
  return key;
}
template <class E>
requires std::is_enum_v<E> int32_t KeyValue(E key) {
  return static_cast<int32_t>(key);
}
inline std::string_view KeyValue(const std::string& key) {
  return key;
}
inline std::string_view KeyValue(std::string_view key) {
  return key;
}
template <class Id>
using StoredKey = std::conditional_t<std::is_same_v<Id, std::string>, std::string, int32_t>;
template <class Id>
using LookupKey = std::conditional_t<std::is_same_v<Id, std::string>, std::string_view, Id>;

namespace Table {

// Key → row position, sorted by key: one binary search, no allocation.
template <class Key>
class IndexMap {
 public:
  using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

  void Assign(std::vector<std::pair<Key, int32_t>> entries) {
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    entries_ = std::move(entries);
  }
  // The position of `key`, or -1.
  int32_t Find(KeyView key) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                               [](const auto& e, KeyView k) { return KeyView(e.first) < k; });
    return it != entries_.end() && KeyView(it->first) == key ? it->second : -1;
  }
  size_t size() const { return entries_.size(); }
  const std::vector<std::pair<Key, int32_t>>& entries() const { return entries_; }

 private:
  std::vector<std::pair<Key, int32_t>> entries_;
};

template <class Row, class Key>
class IndexedTable {
 public:
  using IndexTable = IndexMap<Key>;
  std::vector<Row> recoards;
  IndexTable indexTable;

  const Row* Select(typename IndexTable::KeyView key) const {
    int32_t pos = indexTable.Find(key);
    return pos < 0 ? nullptr : &recoards[static_cast<size_t>(pos)];
  }
};

template <class Row>
class RowTable {
 public:
  std::vector<Row> recoards;
};

}  // namespace Table

// The current container of a table (none before its asset loaded).
template <class Row>
std::shared_ptr<typename Row::Container>& TableOf() {
  static eng::ProcessStatic<std::shared_ptr<typename Row::Container>> slot;
  return *slot;
}

template <class Row>
std::vector<Row>& RowsOf() {
  static std::vector<Row> none;
  auto& table = TableOf<Row>();
  if (table) return table->recoards;
  none.clear();
  return none;
}

enum class TableLoad : int32_t { Loaded, Missing, Refused };

// Logs the one warning of a refused table asset.
void RefuseTable(const std::string& file, const std::string& problem);

// Reads the table asset at `path`: checks "$type", sizes the rows through `resize` and reads each through
// `readRow`; for indexed tables fills `index` with the asset's key texts and positions. Logs a refusal.
TableLoad ReadTableAsset(const std::string& path, const std::string& typeName,
                         const std::function<void(size_t)>& resize,
                         const std::function<bool(const ColumnReader&, size_t)>& readRow,
                         std::vector<std::pair<std::string, int32_t>>* index, std::string& fileName);

namespace detail {

template <class Key>
bool ParseKey(const std::string& text, Key& out) {
  if constexpr (std::is_same_v<Key, std::string>) {
    out = text;
    return true;
  } else {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
  }
}

template <class Row, class Key>
bool BuildIndex(Table::IndexedTable<Row, Key>& table, std::vector<std::pair<std::string, int32_t>>& raw,
                const std::string& file) {
  std::vector<std::pair<Key, int32_t>> entries;
  entries.reserve(raw.size());
  for (auto& [text, pos] : raw) {
    Key key{};
    if (!ParseKey(text, key)) {
      RefuseTable(file, "index key \"" + text + "\" is not a row key");
      return false;
    }
    if (pos < 0 || static_cast<size_t>(pos) >= table.recoards.size()) {
      RefuseTable(file, "index key \"" + text + "\" points outside the rows");
      return false;
    }
    if (!(Row::KeyOfRow(table.recoards[static_cast<size_t>(pos)]) == typename Table::IndexMap<Key>::KeyView(key))) {
      RefuseTable(file, "index key \"" + text + "\" points at a row with another key");
      return false;
    }
    entries.emplace_back(std::move(key), pos);
  }
  table.indexTable.Assign(std::move(entries));
  const auto& sorted = table.indexTable.entries();
  for (size_t i = 1; i < sorted.size(); ++i) {
    if (sorted[i - 1].first == sorted[i].first) {
      RefuseTable(file, "index names the key of row " + std::to_string(sorted[i].second) + " twice");
      return false;
    }
  }
  // Rows that share a key (steps read by their position) share its one entry.
  for (size_t i = 0; i < table.recoards.size(); ++i) {
    if (table.indexTable.Find(Row::KeyOfRow(table.recoards[i])) < 0) {
      RefuseTable(file, "index has no key for row " + std::to_string(i));
      return false;
    }
  }
  return true;
}

template <class Row>
bool BuildIndex(Table::RowTable<Row>&, std::vector<std::pair<std::string, int32_t>>&, const std::string&) {
  return true;
}

template <class C>
inline constexpr bool kIndexed = requires(C c) {
  c.indexTable;
};

}  // namespace detail

// Loads the table asset at `path` and makes it the table's container; once loaded, the container is kept
// and a later call reuses it.
template <class Row>
TableLoad SetTableFromAsset(const std::string& path) {
  if (TableOf<Row>()) return TableLoad::Loaded;
  using Container = typename Row::Container;
  auto table = std::make_shared<Container>();
  std::vector<std::pair<std::string, int32_t>> index;
  std::string file;
  TableLoad result = ReadTableAsset(
      path, std::string("MasterData.Table.") + Row::kTableName + "_Table", [&](size_t n) { table->recoards.resize(n); },
      [&](const ColumnReader& in, size_t i) { return Row::ReadColumns(in, table->recoards[i]); },
      detail::kIndexed<Container> ? &index : nullptr, file);
  if (result != TableLoad::Loaded) return result;
  if (!detail::BuildIndex(*table, index, file)) return TableLoad::Refused;
  Row::SetTable(std::move(table));
  return TableLoad::Loaded;
}

}  // namespace MasterData

#define MASTER_COLUMN_FIELD(type, name) type name##_{};
#define MASTER_COLUMN_ACCESSOR(type, name) \
  const type& name() const {               \
    return name##_;                        \
  }
#define MASTER_COLUMN_READ(type, name) &&::MasterData::ReadColumn(in, #name "_", row.name##_)
#define MASTER_COLUMN_LANGUAGE(type, name) ::MasterData::ApplyLanguage(name##_, language);

// Fields, read-only accessors, the JSON reader and the language step of one record type.
#define MASTER_RECORD(Self, COLUMNS)                                         \
 public:                                                                     \
  COLUMNS(MASTER_COLUMN_ACCESSOR)                                            \
  static bool ReadColumns(const ::MasterData::ColumnReader& in, Self& row) { \
    return true COLUMNS(MASTER_COLUMN_READ);                                 \
  }                                                                          \
  void ChangeLanguage(::Language language) {                                 \
    COLUMNS(MASTER_COLUMN_LANGUAGE)(void) language;                          \
  }                                                                          \
                                                                             \
 private:                                                                    \
  COLUMNS(MASTER_COLUMN_FIELD)

#define MASTER_TABLE_COMMON(Self)                                                 \
 public:                                                                          \
  static constexpr const char* kTableName = #Self;                                \
  static const std::shared_ptr<Container>& _table() {                             \
    return ::MasterData::TableOf<Self>();                                         \
  }                                                                               \
  static const std::vector<Self>& recoards() {                                    \
    return ::MasterData::RowsOf<Self>();                                          \
  }                                                                               \
  static void SetTable(std::shared_ptr<Container> table) {                        \
    ::MasterData::TableOf<Self>() = std::move(table);                             \
  }                                                                               \
  static void SetLanguage(::Language language) {                                  \
    for (Self & row : ::MasterData::RowsOf<Self>()) row.ChangeLanguage(language); \
  }                                                                               \
                                                                                  \
 private:                                                                         \
  static std::vector<Self>& mutableRows() {                                       \
    return ::MasterData::RowsOf<Self>();                                          \
  }

// An indexed table keyed by the column `keyColumn` of type IdType (an id enumeration, int32_t or text).
#define MASTER_TABLE(Self, IdType, keyColumn)                                                 \
 public:                                                                                      \
  using Container = ::MasterData::Table::IndexedTable<Self, ::MasterData::StoredKey<IdType>>; \
  static auto KeyOfRow(const Self& row) {                                                     \
    return ::MasterData::KeyValue(row.keyColumn());                                           \
  }                                                                                           \
  static const Self* Select(::MasterData::LookupKey<IdType> key) {                            \
    const auto& table = ::MasterData::TableOf<Self>();                                        \
    return table ? table->Select(::MasterData::KeyValue(key)) : nullptr;                      \
  }                                                                                           \
  MASTER_TABLE_COMMON(Self)

// A table without index: rows only.
#define MASTER_PLAIN_TABLE(Self)                         \
 public:                                                 \
  using Container = ::MasterData::Table::RowTable<Self>; \
  MASTER_TABLE_COMMON(Self)

#define MASTER_TABLE_ALIAS(Self)                      \
  namespace Table {                                   \
  using Self##_Table = ::MasterData::Self::Container; \
  }
