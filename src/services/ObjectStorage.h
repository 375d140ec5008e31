#pragma once
// Whole objects by key in one bucket: the cloud store of backups and load-failure uploads.
// Calls block; S3Uploader makes them on its worker thread. Nothing here logs: replies carry
// texts without keys, the bucket or credentials, and the caller logs them.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "services/AwsSigV4.h"

struct ObjectStorageConfig {
  std::string endpoint;  // "http://127.0.0.1:9000", "https://s3.example.com"; empty: the folder store
  std::string bucket;
  std::string region;
  AwsCredentials credentials;
  std::filesystem::path folder;  // root of the folder store
};

class ObjectStorage {
 public:
  struct Reply {
    int32_t status = 0;  // the HTTP status, 0 when no reply arrived
    std::string body;    // the object, for Get
    std::string error;   // set when the request failed with an error rather than a status
  };

  virtual ~ObjectStorage() = default;

  // Stored with private access.
  virtual Reply Put(const std::string& key, std::string_view bytes) = 0;
  virtual Reply Get(const std::string& key) = 0;
  virtual Reply Copy(const std::string& srcKey, const std::string& destKey) = 0;
  virtual Reply Delete(const std::string& key) = 0;

  // The S3 client when an endpoint is set, else the folder store.
  static std::unique_ptr<ObjectStorage> Create(const ObjectStorageConfig& config);
  // From the settings S3Endpoint, S3BucketName, S3Region, S3AccessKeyId, S3SecretAccessKey,
  // S3SessionToken and S3StorageFolder (default: "CloudStorage" in the data folder).
  static ObjectStorageConfig ConfigFromSettings();

  // Keys are outside input for the folder store (a backup code): no empty, "." or ".." segments,
  // no control characters or backslashes, at most 1024 bytes.
  static bool IsValidKey(std::string_view key);

  // Set from another thread to cut a running request short.
  void SetAbortFlag(const std::atomic<bool>* abort) { abort_ = abort; }

 protected:
  const std::atomic<bool>* abort_ = nullptr;
};
