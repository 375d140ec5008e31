#pragma once
// The file operations the save store is made of, each one step that can fail on its own.
// The disk implementation is the default; tests install one that stops at a chosen step.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class SaveFileSystem {
 public:
  // Save files are small; a larger file is refused unread.
  static constexpr size_t MaxFileSize = 16u << 20;

  virtual ~SaveFileSystem() = default;

  virtual bool Exists(const std::string& path) const = 0;
  // Every operation below throws std::runtime_error naming the path and the reason.
  virtual std::vector<uint8_t> Read(const std::string& path) const = 0;
  // Creates or truncates the file and writes all bytes.
  virtual void Write(const std::string& path, std::span<const uint8_t> bytes) = 0;
  // Forces the file's content to the disk.
  virtual void Flush(const std::string& path) = 0;
  // Replaces `to` by `from` in one step and forces the folder entry to the disk.
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  // Makes `to` (replaced when it exists) a second name of the file `from`, without copying its
  // bytes. False when the file system has no hard links; the caller copies instead.
  virtual bool Link(const std::string& from, const std::string& to) = 0;
  // A file that is not there is no error.
  virtual void Remove(const std::string& path) = 0;

  static SaveFileSystem& current();
  // nullptr puts back the disk.
  static void Install(std::shared_ptr<SaveFileSystem> fileSystem);
  static std::shared_ptr<SaveFileSystem> Disk();
};
