/*
 * Replaces a file by writing a temporary one and renaming it over the target. Write picks the
 * temporary name, WriteSynced puts the bytes on disk and Rename runs only if that worked. Errors
 * travel as text, with an empty string for success.
 */
#include "services/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

std::string AtomicFile::WriteSynced(const fs::path& temp, std::string_view bytes) {
  std::error_code ec;
  if (temp.has_parent_path()) fs::create_directories(temp.parent_path(), ec);
  if (ec) return "cannot create folder: " + ec.message();
  // Mode 0600 lets only the owning user read and write the file.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return std::string("cannot create file: ") + std::strerror(errno);
  std::string error;
  size_t done = 0;
  while (error.empty() && done < bytes.size()) {
    // A write may take only part of the bytes, so the loop goes on from done; an interrupted call
    // (EINTR) is repeated.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno != EINTR) error = std::string("cannot write file: ") + std::strerror(errno);
    if (n > 0) done += static_cast<size_t>(n);
  }
  if (error.empty() && ::fsync(fd) != 0) error = std::string("cannot flush file: ") + std::strerror(errno);
  // Closed even after a failure, but the first error is the one reported.
  if (::close(fd) != 0 && error.empty()) error = std::string("cannot close file: ") + std::strerror(errno);
  if (!error.empty()) fs::remove(temp, ec);
  return error;
}

std::string AtomicFile::Rename(const fs::path& from, const fs::path& to) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return {};
  // The text is taken before the removal, which could overwrite errno.
  const std::string error = std::string("cannot rename file: ") + std::strerror(errno);
  std::error_code ec;
  fs::remove(from, ec);
  return error;
}

std::string AtomicFile::Write(const fs::path& path, std::string_view bytes) {
  static std::atomic<int> counter{0};
  // Process ID and counter keep concurrent writers apart: process 4321 starts with the suffix
  // .tmp4321_0.
  const fs::path temp = path.string() + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  std::string error = WriteSynced(temp, bytes);
  return error.empty() ? Rename(temp, path) : error;
}
