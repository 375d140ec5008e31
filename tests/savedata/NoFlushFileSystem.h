#pragma once
// The disk without its flushes (a rename forces no folder entry either): a store that forces every
// file to the disk would otherwise measure, or fuzz at the pace of, the disk.
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "services/FileLayer.h"

class NoFlushFileSystem final : public FileLayer {
 public:
  bool Exists(const std::string& path) const override { return disk_->Exists(path); }
  Read<std::vector<uint8_t>> ReadAll(const std::string& path, size_t maxSize) const override {
    return disk_->ReadAll(path, maxSize);
  }
  Result Write(const std::string& path, std::span<const uint8_t> bytes) override { return disk_->Write(path, bytes); }
  Result Flush(const std::string&) override { return {true, {}}; }
  Result Rename(const std::string& from, const std::string& to) override {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    return {!ec, ec.message()};
  }
  Read<bool> Link(const std::string& from, const std::string& to) override { return disk_->Link(from, to); }
  Result Remove(const std::string& path) override { return disk_->Remove(path); }
  Result CreateFolders(const std::string& path) override { return disk_->CreateFolders(path); }

 private:
  std::shared_ptr<FileLayer> disk_ = FileLayer::Disk();
};
