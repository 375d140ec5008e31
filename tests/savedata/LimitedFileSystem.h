/*
 * Hands reads straight to the real disk and puts a check in front of the calls that change
 * something. The two factories select the mode: read-only refuses before the disk is touched,
 * while the full disk limits only Write. Its budget is charged per write and not given back by
 * Remove or by overwriting, so replacing a file costs its whole size again.
 */
#pragma once
// The disk as a read-only folder (every change refused) or as a full one (writes stop once a byte
// budget is spent, leaving the part that fitted), as a save meets them on a device.
#include <memory>
#include <string>
#include <vector>

#include "services/FileLayer.h"

class LimitedFileSystem final : public FileLayer {
 public:
  static std::shared_ptr<LimitedFileSystem> ReadOnly() { return std::make_shared<LimitedFileSystem>(0, true); }
  static std::shared_ptr<LimitedFileSystem> Full(size_t freeBytes) {
    return std::make_shared<LimitedFileSystem>(freeBytes, false);
  }
  LimitedFileSystem(size_t freeBytes, bool readOnly) : free_(freeBytes), readOnly_(readOnly) {}

  bool Exists(const std::string& path) const override { return disk_->Exists(path); }
  Read<std::vector<uint8_t>> ReadAll(const std::string& path, size_t maxSize) const override {
    return disk_->ReadAll(path, maxSize);
  }
  Result Write(const std::string& path, std::span<const uint8_t> bytes) override {
    if (readOnly_) return Refused(path);
    if (bytes.size() > free_) {
      // With 10 bytes free, a write of 16 stores the first 10 and reports failure, so the caller
      // is left with a cut-off file to cope with.
      disk_->Write(path, bytes.first(free_));
      free_ = 0;
      return {false, "No space left on device: " + path};
    }
    free_ -= bytes.size();
    return disk_->Write(path, bytes);
  }
  Result Flush(const std::string& path) override { return readOnly_ ? Refused(path) : disk_->Flush(path); }
  Result Rename(const std::string& from, const std::string& to) override {
    return readOnly_ ? Refused(to) : disk_->Rename(from, to);
  }
  Read<bool> Link(const std::string& from, const std::string& to) override {
    if (readOnly_) return {std::nullopt, Refused(to).error};
    return disk_->Link(from, to);
  }
  Result Remove(const std::string& path) override {
    // Removing a path that doesn't exist changes nothing, so even in read-only mode it gets the
    // disk's own answer.
    return readOnly_ && disk_->Exists(path) ? Refused(path) : disk_->Remove(path);
  }
  Result CreateFolders(const std::string& path) override {
    return readOnly_ ? Refused(path) : disk_->CreateFolders(path);
  }

 private:
  static Result Refused(const std::string& path) { return {false, "Read-only file system: " + path}; }

  std::shared_ptr<FileLayer> disk_ = FileLayer::Disk();
  size_t free_;
  bool readOnly_;
};
