#pragma once
// Whole-file operations at the file-system boundary. Nothing throws: each call reports success or the
// reason it failed, and the caller decides what to log.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng::sys {

struct FileResult {
  bool ok = false;
  std::string error;  // why it failed, naming the path
  explicit operator bool() const { return ok; }
};

template <class T>
struct FileRead {
  std::optional<T> value;
  std::string error;
  explicit operator bool() const { return value.has_value(); }
};

class File {
 public:
  static FileRead<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
  static FileRead<std::string> ReadAllText(const std::string& path);
  static FileResult WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);
  static FileResult WriteAllText(const std::string& path, std::string_view text);
  // Without `overwrite`, an existing target is an error and stays as it was.
  static FileResult Copy(const std::string& from, const std::string& to, bool overwrite);
  // Deleting a file that is not there succeeds.
  static FileResult Delete(const std::string& path);
  // True for an existing regular file (not a folder).
  static bool Exists(const std::string& path);
};

}  // namespace eng::sys
