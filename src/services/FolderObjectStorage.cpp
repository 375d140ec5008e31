/*
 * Stores each object as a file below a root folder and answers with the status codes an HTTP store
 * would use. Keys are checked before a path is built from them, and the files are reached through
 * the file layer installed at the time of the call.
 */
#include "services/FolderObjectStorage.h"

#include "services/FileLayer.h"

namespace fs = std::filesystem;

namespace {

ObjectStorage::Reply Failed(int32_t status, std::string error) {
  return ObjectStorage::Reply{status, {}, std::move(error)};
}

}  // namespace

FolderObjectStorage::FolderObjectStorage(fs::path folder, std::string bucket) : root_(std::move(folder)) {
  if (!bucket.empty()) root_ /= bucket;
}

fs::path FolderObjectStorage::PathOf(const std::string& key) const {
  // Appending an absolute path would replace root_, so a leading root is stripped first.
  return root_ / fs::path(key).relative_path();
}

ObjectStorage::Reply FolderObjectStorage::Put(const std::string& key, std::string_view bytes) {
  if (!IsValidKey(key)) return Failed(400, "InvalidKey: the key is not a valid object key");
  const auto written = FileLayer::slot().current()->WriteAtomically(PathOf(key).string(), bytes);
  if (!written) return Failed(500, written.error);
  return Reply{200, {}, {}};
}

ObjectStorage::Reply FolderObjectStorage::Get(const std::string& key) {
  if (!IsValidKey(key)) return Failed(400, "InvalidKey: the key is not a valid object key");
  const FileLayer& files = *FileLayer::slot().current();
  const std::string path = PathOf(key).string();
  // Asked first so that a missing object gives 404; a failed read alone would give 500.
  if (!files.Exists(path)) return Failed(404, "NoSuchKey (HTTP 404)");
  auto read = files.ReadAll(path);
  if (!read) return Failed(500, read.error);
  return Reply{200, std::string(read.value->begin(), read.value->end()), {}};
}

// Get checks the source key, and its failed reply is returned unchanged. The object passes through
// memory, so ReadAll's default limit of 16 MiB applies to copies too.
ObjectStorage::Reply FolderObjectStorage::Copy(const std::string& srcKey, const std::string& destKey) {
  if (!IsValidKey(destKey)) return Failed(400, "InvalidKey: the key is not a valid object key");
  Reply source = Get(srcKey);
  if (!source.error.empty()) return source;
  const auto written = FileLayer::slot().current()->WriteAtomically(PathOf(destKey).string(), source.body);
  if (!written) return Failed(500, written.error);
  return Reply{200, {}, {}};
}

// Deleting an object that does not exist also gives 204, because Remove accepts a missing file.
ObjectStorage::Reply FolderObjectStorage::Delete(const std::string& key) {
  if (!IsValidKey(key)) return Failed(400, "InvalidKey: the key is not a valid object key");
  const auto removed = FileLayer::slot().current()->Remove(PathOf(key).string());
  if (!removed) return Failed(500, removed.error);
  return Reply{204, {}, {}};
}
