#include "services/FolderObjectStorage.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "services/AtomicFile.h"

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
  return root_ / fs::path(key).relative_path();
}

ObjectStorage::Reply FolderObjectStorage::Put(const std::string& key, std::string_view bytes) {
  if (!IsValidKey(key)) return Failed(400, "InvalidKey: the key is not a valid object key");
  const std::string error = AtomicFile::Write(PathOf(key), bytes);
  if (!error.empty()) return Failed(500, error);
  return Reply{200, {}, {}};
}

ObjectStorage::Reply FolderObjectStorage::Get(const std::string& key) {
  if (!IsValidKey(key)) return Failed(400, "InvalidKey: the key is not a valid object key");
  std::error_code ec;
  const fs::path path = PathOf(key);
  if (!fs::is_regular_file(path, ec)) return Failed(404, "NoSuchKey (HTTP 404)");
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return Failed(500, "cannot read file");
  return Reply{200, std::move(bytes), {}};
}

ObjectStorage::Reply FolderObjectStorage::Copy(const std::string& srcKey, const std::string& destKey) {
  if (!IsValidKey(destKey)) return Failed(400, "InvalidKey: the key is not a valid object key");
  Reply source = Get(srcKey);
  if (!source.error.empty()) return source;
  const std::string error = AtomicFile::Write(PathOf(destKey), source.body);
  if (!error.empty()) return Failed(500, error);
  return Reply{200, {}, {}};
}

ObjectStorage::Reply FolderObjectStorage::Delete(const std::string& key) {
  if (!IsValidKey(key)) return Failed(400, "InvalidKey: the key is not a valid object key");
  std::error_code ec;
  fs::remove(PathOf(key), ec);
  if (ec) return Failed(500, "cannot delete file: " + ec.message());
  return Reply{204, {}, {}};
}
