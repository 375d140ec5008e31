#pragma once
// The one way the game writes files: the save store, the backup container, the settings and the
// outboxes. Each operation is one step that can fail on its own and reports it as a result, never
// by throwing. The disk implementation is the default; tests install one that fails at a chosen step.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Slot.h"
#include "engine/sys/File.h"

class FileLayer {
 public:
  using Result = eng::sys::FileResult;
  template <class T>
  using Read = eng::sys::FileRead<T>;

  // The game's files are small; a larger one is refused unread.
  static constexpr size_t MaxFileSize = 16u << 20;

  virtual ~FileLayer() = default;

  // True for an existing regular file (not a folder).
  virtual bool Exists(const std::string& path) const = 0;
  // The whole file; refused when it is not a regular file or larger than `maxSize`.
  virtual Read<std::vector<uint8_t>> ReadAll(const std::string& path, size_t maxSize = MaxFileSize) const = 0;
  // Creates or truncates the file (owner-only permissions) and writes all bytes.
  virtual Result Write(const std::string& path, std::span<const uint8_t> bytes) = 0;
  // Forces the file's content to the disk.
  virtual Result Flush(const std::string& path) = 0;
  // Replaces `to` by `from` in one step and forces the folder entry to the disk.
  virtual Result Rename(const std::string& from, const std::string& to) = 0;
  // Makes `to` (replaced when it exists) a second name of the file `from`, without copying its bytes.
  // The value is false when the file system has no hard links; the caller copies instead.
  virtual Read<bool> Link(const std::string& from, const std::string& to) = 0;
  // A file that is not there is no error.
  virtual Result Remove(const std::string& path) = 0;
  // The folder and its parents; existing ones are no error.
  virtual Result CreateFolders(const std::string& path) = 0;

  // A whole-file write that a stop cannot leave half done: the bytes go to TemporaryPath(path), which
  // is flushed and renamed over the target, or removed when a step fails.
  static std::string TemporaryPath(const std::string& path) { return path + ".tmp"; }
  Result WriteAtomically(const std::string& path, std::span<const uint8_t> bytes);
  Result WriteAtomically(const std::string& path, std::string_view text);

  // The installed layer, else the disk.
  static eng::Slot<FileLayer>& slot();
  static std::shared_ptr<FileLayer> Disk();
};
