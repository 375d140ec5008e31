/*
 * Reads, writes, copies and deletes whole files through C streams and std::filesystem. Failures
 * come back as a message built by Reason, with the system's explanation where there is one. The
 * public read and write methods are thin wrappers over ReadAll and WriteAll, which treat text and
 * bytes alike, with no conversion.
 */
#include "engine/sys/File.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

namespace eng::sys {
namespace {
namespace fs = std::filesystem;

std::string Reason(const std::string& what, const std::string& path, const std::string& why) {
  return what + " " + path + ": " + why;
}

FileResult Ok() {
  return {true, {}};
}
FileResult Fail(std::string error) {
  return {false, std::move(error)};
}

// Reads into any byte container with resize() and data().
template <class Buffer>
FileRead<Buffer> ReadAll(const std::string& path) {
  std::error_code ec;
  // Also refuses folders, which fopen can open for reading on some platforms.
  if (!fs::is_regular_file(path, ec)) return {std::nullopt, Reason("cannot read", path, "not a file")};
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return {std::nullopt, Reason("cannot open", path, std::strerror(errno))};
  Buffer buffer;
  std::string error;
  // Growing the buffer can throw; catching it here lets the stream be closed below.
  try {
    char chunk[65536];
    size_t n = 0;
    // The size is not asked for in advance: a 70000-byte file grows the buffer to 65536, then to
    // 70000.
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
      const size_t old = buffer.size();
      buffer.resize(old + n);
      std::memcpy(buffer.data() + old, chunk, n);
    }
    // fread returns 0 both at the end and on an error, and only ferror tells them apart.
    if (std::ferror(f)) error = Reason("cannot read", path, std::strerror(errno));
  } catch (const std::bad_alloc&) {
    error = Reason("cannot read", path, "out of memory");
  }
  std::fclose(f);
  if (!error.empty()) return {std::nullopt, error};
  return {std::move(buffer), {}};
}

FileResult WriteAll(const std::string& path, const void* data, size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return Fail(Reason("cannot create", path, std::strerror(errno)));
  // An empty span may have null data, so fwrite is skipped for it.
  const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
  // Saved because fclose may overwrite errno.
  const int writeErrno = errno;
  // Buffered bytes may be written only on closing, so a failed close counts as a failed write.
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed) return Fail(Reason("cannot write", path, std::strerror(written ? errno : writeErrno)));
  return Ok();
}
}  // namespace

FileRead<std::vector<uint8_t>> File::ReadAllBytes(const std::string& path) {
  return ReadAll<std::vector<uint8_t>>(path);
}

FileRead<std::string> File::ReadAllText(const std::string& path) {
  return ReadAll<std::string>(path);
}

FileResult File::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
  return WriteAll(path, bytes.data(), bytes.size());
}

FileResult File::WriteAllText(const std::string& path, std::string_view text) {
  return WriteAll(path, text.data(), text.size());
}

FileResult File::Copy(const std::string& from, const std::string& to, bool overwrite) {
  std::error_code ec;
  if (!fs::is_regular_file(from, ec)) return Fail(Reason("cannot copy", from, "not a file"));
  const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
  if (!fs::copy_file(from, to, options, ec) || ec) return Fail(Reason("cannot copy to", to, ec.message()));
  return Ok();
}

FileResult File::Delete(const std::string& path) {
  std::error_code ec;
  // Looks at a link itself and not its target, so a dangling link is still found and a link to a
  // folder can be removed.
  const fs::file_status status = fs::symlink_status(path, ec);
  if (status.type() == fs::file_type::not_found) return Ok();
  if (status.type() == fs::file_type::directory) return Fail(Reason("cannot delete", path, "is a folder"));
  // False without an error code means the file vanished in the meantime, which counts as success.
  if (!fs::remove(path, ec) && ec) return Fail(Reason("cannot delete", path, ec.message()));
  return Ok();
}

bool File::Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace eng::sys
