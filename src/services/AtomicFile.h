#pragma once
// Whole-file writes that a crash cannot leave half done: a temp file beside the target, fsync, rename.
#include <filesystem>
#include <string>
#include <string_view>

class AtomicFile {
 public:
  // Empty on success, else what went wrong (no contents).
  static std::string Write(const std::filesystem::path& path, std::string_view bytes);

 private:
  // The first half of Write: the bytes are on disk under `temp`, which is then renamed or removed.
  static std::string WriteSynced(const std::filesystem::path& temp, std::string_view bytes);
  static std::string Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};
