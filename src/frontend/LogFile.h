#pragma once
// The desktop program's log file in the data folder: every line the console shows (warnings and errors
// always, the rest with --verbose), with the time, so that a report from a player shows what went wrong.
#include <cstdint>
#include <filesystem>
#include <string>

class LogFile {
 public:
  static constexpr const char* FileName = "scalegrove.log";
  // A file left bigger than this by earlier runs starts afresh; one run writes at most MaxRunBytes.
  static constexpr uintmax_t MaxKeptBytes = 1024 * 1024;
  static constexpr uintmax_t MaxRunBytes = 8 * 1024 * 1024;

  LogFile() = default;
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Opens (owner-only) and starts taking log lines; empty on success, else why not.
  std::string Open(const std::filesystem::path& file);

 private:
  void Append(const std::string& line);

  int fd_ = -1;
  int sink_ = 0;
  uintmax_t written_ = 0;
};
