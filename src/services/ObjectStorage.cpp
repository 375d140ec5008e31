/*
 * Turns the settings into a store configuration, picks the store that fits it and holds the key
 * rule. Only the endpoint decides between the stores; the folder is filled in either way.
 */
#include "services/ObjectStorage.h"

#include "engine/core/Application.h"
#include "services/FolderObjectStorage.h"
#include "services/S3ObjectStorage.h"
#include "services/Settings.h"

std::unique_ptr<ObjectStorage> ObjectStorage::Create(const ObjectStorageConfig& config) {
  if (config.endpoint.empty()) return std::make_unique<FolderObjectStorage>(config.folder, config.bucket);
  return std::make_unique<S3ObjectStorage>(config.endpoint, config.bucket, config.region, config.credentials);
}

ObjectStorageConfig ObjectStorage::ConfigFromSettings() {
  const Settings& settings = Settings::instance();
  ObjectStorageConfig config;
  config.endpoint = settings.Get("S3Endpoint");
  config.bucket = settings.Get("S3BucketName", "scalegrove");
  config.region = settings.Get("S3Region", "us-east-1");
  config.credentials.accessKeyId = settings.Get("S3AccessKeyId");
  config.credentials.secretAccessKey = settings.Get("S3SecretAccessKey");
  config.credentials.sessionToken = settings.Get("S3SessionToken");
  const std::string folder = settings.Get("S3StorageFolder");
  // An empty setting counts as not set and falls back to the data folder.
  config.folder = folder.empty() ? std::filesystem::path(eng::Application::persistentDataPath()) / "CloudStorage"
                                 : std::filesystem::path(folder);
  return config;
}

bool ObjectStorage::IsValidKey(std::string_view key) {
  if (key.empty() || key.size() > 1024) return false;
  size_t start = 0;
  // The "<=" lets the loop see the empty segment after a final slash: for "a/" the second round
  // starts at 2, the size, and refuses the key. Without a further slash, start ends one past the
  // size and the loop stops.
  while (start <= key.size()) {
    auto end = key.find('/', start);
    if (end == std::string_view::npos) end = key.size();
    const std::string_view segment = key.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    for (unsigned char c : segment) {
      // Bytes from 0x80 up pass, so keys may hold UTF-8 text.
      if (c < 0x20 || c == 0x7f || c == '\\') return false;
    }
    start = end + 1;
  }
  return true;
}
