#include "services/ObjectStorage.h"

#include "services/FolderObjectStorage.h"
#include "services/S3ObjectStorage.h"

std::unique_ptr<ObjectStorage> ObjectStorage::Create(const ObjectStorageConfig& config) {
  if (config.endpoint.empty()) return std::make_unique<FolderObjectStorage>(config.folder, config.bucket);
  return std::make_unique<S3ObjectStorage>(config.endpoint, config.bucket, config.region, config.credentials);
}

bool ObjectStorage::IsValidKey(std::string_view key) {
  if (key.empty() || key.size() > 1024) return false;
  size_t start = 0;
  while (start <= key.size()) {
    auto end = key.find('/', start);
    if (end == std::string_view::npos) end = key.size();
    const std::string_view segment = key.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    for (unsigned char c : segment) {
      if (c < 0x20 || c == 0x7f || c == '\\') return false;
    }
    start = end + 1;
  }
  return true;
}
