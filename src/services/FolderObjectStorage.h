#pragma once
// The embedded store when no endpoint is set: one file per object under a folder, so a transfer
// between two data folders on one machine goes through the folder they share.
#include <filesystem>
#include <string>

#include "services/ObjectStorage.h"

class FolderObjectStorage final : public ObjectStorage {
 public:
  FolderObjectStorage(std::filesystem::path folder, std::string bucket);

  Reply Put(const std::string& key, std::string_view bytes) override;
  Reply Get(const std::string& key) override;
  Reply Copy(const std::string& srcKey, const std::string& destKey) override;
  Reply Delete(const std::string& key) override;

 private:
  std::filesystem::path PathOf(const std::string& key) const;

  std::filesystem::path root_;
};
