/*
 * Reads a master table from its JSON asset and checks it strictly on the way in. ReadTableAsset
 * checks the frame of the document and hands each row to a callback as a ColumnReader, from which
 * the ReadColumn overloads fetch typed values. A missing or mistyped column makes the reader
 * return false with a problem text, and the whole table is then refused with one warning that
 * names the file, row and column.
 */
#include "masterdata/MasterTable.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"

namespace MasterData {

const nlohmann::json* ColumnReader::Find(const char* key) const {
  auto it = object_->find(key);
  return it == object_->end() ? nullptr : &*it;
}

// Keeps just the first problem, so a later failure cannot hide the cause. It returns false in
// every case, which lets a reader report and give up in one statement. A typical text is "row 3:
// column HP is missing".
bool ColumnReader::Fail(const char* key, std::string_view what) const {
  if (problem_->empty()) *problem_ = context_ + "column " + path_ + key + " " + std::string(what);
  return false;
}

std::optional<ColumnReader> ColumnReader::Child(const char* key) const {
  const nlohmann::json* v = Find(key);
  if (!v) {
    Fail(key, "is missing");
    return std::nullopt;
  }
  if (!v->is_object()) {
    Fail(key, "is not an object");
    return std::nullopt;
  }
  // The child shares the problem text of its parent and extends the path, so a column value inside
  // an object cost is reported as cost.value.
  return ColumnReader(*v, *problem_, context_, path_ + key + ".");
}

namespace {

// Unsigned values are tested first because the library keeps parsed non-negative integers as
// unsigned, and a huge one would turn negative if read as int64_t. 2147483647 passes, 2147483648
// does not, and 3.0 is refused as a floating-point number. On failure out is left unchanged.
bool ToInt32(const nlohmann::json& v, int32_t& out) {
  if (v.is_number_unsigned()) {
    auto u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
    out = static_cast<int32_t>(u);
    return true;
  }
  if (!v.is_number_integer()) return false;
  auto i = v.get<int64_t>();
  if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return false;
  out = static_cast<int32_t>(i);
  return true;
}

const nlohmann::json* Require(const ColumnReader& in, const char* key) {
  const nlohmann::json* v = in.Find(key);
  if (!v) in.Fail(key, "is missing");
  return v;
}

}  // namespace

bool ReadColumn(const ColumnReader& in, const char* key, int32_t& out) {
  const nlohmann::json* v = Require(in, key);
  if (!v) return false;
  return ToInt32(*v, out) || in.Fail(key, "is not a 32-bit integer");
}

bool ReadColumn(const ColumnReader& in, const char* key, float& out) {
  const nlohmann::json* v = Require(in, key);
  if (!v) return false;
  if (!v->is_number()) return in.Fail(key, "is not a number");
  double d = v->get<double>();
  // The test comes before the cast because converting a double beyond the float range is
  // undefined. Writing it negated makes NaN fail too.
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return in.Fail(key, "is out of the float range");
  out = static_cast<float>(d);
  return true;
}

bool ReadColumn(const ColumnReader& in, const char* key, bool& out) {
  const nlohmann::json* v = Require(in, key);
  if (!v) return false;
  if (!v->is_boolean()) return in.Fail(key, "is not a boolean");
  out = v->get<bool>();
  return true;
}

bool ReadColumn(const ColumnReader& in, const char* key, std::string& out) {
  const nlohmann::json* v = Require(in, key);
  if (!v) return false;
  if (!v->is_string()) return in.Fail(key, "is not a text");
  out = v->get<std::string>();
  return true;
}

bool ReadColumn(const ColumnReader& in, const char* key, Lstring& out) {
  const nlohmann::json* v = Require(in, key);
  if (!v) return false;
  if (!v->is_object()) return in.Fail(key, "is not a two-language text");
  auto jp = v->find("JP");
  auto en = v->find("EN");
  // Both languages must be present, whichever is in use, so that the text can be switched later
  // without reading the asset again.
  if (jp == v->end() || en == v->end() || !jp->is_string() || !en->is_string()) {
    return in.Fail(key, "is not a two-language text");
  }
  out = Lstring(jp->get<std::string>(), en->get<std::string>());
  return true;
}

bool ReadColumn(const ColumnReader& in, const char* key, std::vector<int32_t>& out) {
  const nlohmann::json* v = Require(in, key);
  if (!v) return false;
  if (!v->is_array()) return in.Fail(key, "is not an array of integers");
  out.clear();
  out.reserve(v->size());
  for (const auto& e : *v) {
    int32_t x = 0;
    // A bad element stops the read with the earlier ones still in out: [1, "x", 3] leaves just 1.
    if (!ToInt32(e, x)) return in.Fail(key, "is not an array of integers");
    out.push_back(x);
  }
  return true;
}

bool ReadColumn(const ColumnReader& in, const char* key, std::vector<std::string>& out) {
  const nlohmann::json* v = Require(in, key);
  if (!v) return false;
  if (!v->is_array()) return in.Fail(key, "is not an array of texts");
  out.clear();
  out.reserve(v->size());
  for (const auto& e : *v) {
    if (!e.is_string()) return in.Fail(key, "is not an array of texts");
    out.push_back(e.get<std::string>());
  }
  return true;
}

void RefuseTable(const std::string& file, const std::string& problem) {
  eng::Log::Warning("MasterData table refused: " + file + ": " + problem);
}

// Knows nothing of the row type: the caller sizes its container and fills each row through the two
// callbacks. Only Loaded means complete data, since a refusal at a later row comes after the
// container was resized and partly filled.
TableLoad ReadTableAsset(const std::string& path, const std::string& typeName,
                         const std::function<void(size_t)>& resize,
                         const std::function<bool(const ColumnReader&, size_t)>& readRow,
                         std::vector<std::pair<std::string, int32_t>>* index, std::string& fileName) {
  // ReadJson only accepts .json files, so this names the file that was read.
  fileName = path + ".json";
  auto doc = eng::AssetStore::instance().ReadJson(path);
  if (!doc) {
    // An asset that is there but not JSON has logged its own error.
    return eng::AssetStore::instance().Exists(path) ? TableLoad::Refused : TableLoad::Missing;
  }
  if (!doc->is_object()) {
    RefuseTable(fileName, "not a JSON object");
    return TableLoad::Refused;
  }
  auto type = doc->find("$type");
  // The string check has to precede the get, which throws on a value of another type.
  if (type == doc->end() || !type->is_string() || type->get<std::string>() != typeName) {
    RefuseTable(fileName, "$type is not " + typeName);
    return TableLoad::Refused;
  }
  auto rows = doc->find("recoards");
  if (rows == doc->end() || !rows->is_array()) {
    RefuseTable(fileName, "recoards is not an array");
    return TableLoad::Refused;
  }
  // Rows are filled by position, so the container needs its full size before the first readRow. An
  // empty array is valid and loads as a table without rows.
  resize(rows->size());
  std::string problem;
  for (size_t i = 0; i < rows->size(); ++i) {
    const auto& row = (*rows)[i];
    if (!row.is_object()) {
      RefuseTable(fileName, "row " + std::to_string(i) + " is not an object");
      return TableLoad::Refused;
    }
    if (!readRow(ColumnReader(row, problem, "row " + std::to_string(i) + ": "), i)) {
      RefuseTable(fileName, problem);
      return TableLoad::Refused;
    }
  }
  // With a null index the document's indexTable is not looked at, so it may be missing.
  if (index) {
    auto table = doc->find("indexTable");
    if (table == doc->end() || !table->is_object()) {
      RefuseTable(fileName, "indexTable is not an object");
      return TableLoad::Refused;
    }
    index->reserve(table->size());
    // The library iterates an object in the text order of its keys, so key "10" comes before "2"
    // in the index.
    for (auto it = table->begin(); it != table->end(); ++it) {
      int32_t pos = 0;
      if (!ToInt32(it.value(), pos)) {
        RefuseTable(fileName, "index key \"" + it.key() + "\" has no row position");
        return TableLoad::Refused;
      }
      index->emplace_back(it.key(), pos);
    }
  }
  return TableLoad::Loaded;
}

}  // namespace MasterData
