/*
 * Turns an extensionless resource path into the bytes of one file, or into parsed JSON. Read looks
 * at the overlays first, then probes the root with each known extension and takes a file only if
 * exactly one fits; ReadJson chains Read and ParseJson. Failures come back as an empty result.
 * While the root is empty, only overlays can be found.
 */
#include "engine/assets/AssetStore.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/codec/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"

namespace eng {

namespace {
ProcessStatic<AssetStore>& Store() {
  static ProcessStatic<AssetStore> store;
  return store;
}

}  // namespace

AssetStore& AssetStore::instance() {
  return *Store();
}

bool IsSafeResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos) {
    return false;
  }
  size_t start = 0;
  // The bound is inclusive so that the empty segment after a trailing slash is still visited: for
  // "a/" start goes 0, 2, 3. Empty segments pass, and so does a name such as "..a"; only whole "."
  // and ".." segments are refused.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view segment = path.substr(start, end - start);
    if (segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

void AssetStore::SetRoot(std::filesystem::path root) {
  root_ = std::move(root);
}

void AssetStore::Overlay(std::string path, std::string bytes, std::string extension) {
  File f{"overlay:" + path, std::move(extension), std::move(bytes)};
  overlays_.insert_or_assign(std::move(path), std::move(f));
}

void AssetStore::RemoveOverlay(std::string_view path) {
  if (auto it = overlays_.find(path); it != overlays_.end()) overlays_.erase(it);
}

void AssetStore::ClearOverlays() {
  overlays_.clear();
}

void AssetStore::Reset() {
  root_.clear();
  overlays_.clear();
  loads_.clear();
}

std::optional<AssetStore::File> AssetStore::Read(std::string_view path) {
  // Counted before the lookup, so overlaid, refused and missing paths add to the count too; Exists
  // leaves it alone.
  ++loads_[std::string(path)];
  if (auto it = overlays_.find(path); it != overlays_.end()) return it->second;
  if (root_.empty() || !IsSafeResourcePath(path)) return std::nullopt;

  std::vector<std::string> found;
  // The remaining extensions are tried even after a match, since a second file must be noticed:
  // Item.json beside Item.txt makes "Item" ambiguous and yields nothing.
  for (const char* ext : kExtensions) {
    std::error_code ec;
    std::filesystem::path candidate = root_ / (std::string(path) + ext);
    if (std::filesystem::is_regular_file(candidate, ec)) found.push_back(ext);
  }
  if (found.empty()) return std::nullopt;
  if (found.size() > 1) {
    Log::Error("Asset path matches more than one file: " + std::string(path));
    return std::nullopt;
  }
  std::string name = std::string(path) + found.front();
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(root_ / name, ec);
  // When the size cannot be had, ec is set and this check is skipped; opening the file below then
  // decides.
  if (!ec && size > kMaxFileBytes) {
    Log::Error("Asset file refused unread: " + name + " is larger than " + std::to_string(kMaxFileBytes) + " bytes");
    return std::nullopt;
  }
  std::ifstream in(root_ / name, std::ios::binary);
  if (!in) {
    Log::Error("Cannot read asset file: " + name);
    return std::nullopt;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return File{name, found.front(), std::move(bytes)};
}

bool AssetStore::Exists(std::string_view path) const {
  if (overlays_.find(path) != overlays_.end()) return true;
  if (root_.empty() || !IsSafeResourcePath(path)) return false;
  for (const char* ext : kExtensions) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(root_ / (std::string(path) + ext), ec)) return true;
  }
  return false;
}

int AssetStore::fileLoads(std::string_view path) const {
  auto it = loads_.find(path);
  return it == loads_.end() ? 0 : it->second;
}

std::optional<nlohmann::json> AssetStore::ReadJson(std::string_view path) {
  auto file = Read(path);
  if (!file) return std::nullopt;
  if (file->extension != ".json") {
    Log::Error("Asset is not a JSON document: " + file->name);
    return std::nullopt;
  }
  return ParseJson(*file);
}

std::optional<nlohmann::json> AssetStore::ParseJson(const File& file) {
  // The limits go with the bytes in hand, so an overlay, which skips the file size check in Read,
  // is held to them as well.
  auto doc = codec::JsonReader::Parse(file.bytes, "the JSON asset " + file.name, {kMaxFileBytes, kMaxJsonDepth});
  if (!doc) {
    Log::Error(doc.error());
    return std::nullopt;
  }
  return std::move(*doc);
}

}  // namespace eng
