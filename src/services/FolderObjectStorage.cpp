#include "services/FolderObjectStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

ObjectStorage::Reply Failed(int32_t status, std::string error) { return ObjectStorage::Reply{status, {}, std::move(error)}; }

std::string ErrnoText() { return std::strerror(errno); }

// Temp file, fsync, rename: a reader sees the old object or the new one, never a part.
std::string WriteWhole(const fs::path& path, std::string_view bytes) {
  static std::atomic<int> counter{0};
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) return "cannot create folder: " + ec.message();
  const fs::path temp = path.string() + ".tmp" + std::to_string(getpid()) + "_" + std::to_string(counter++);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return "cannot create file: " + ErrnoText();
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const std::string error = "cannot write file: " + ErrnoText();
      ::close(fd);
      fs::remove(temp, ec);
      return error;
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const std::string error = "cannot flush file: " + ErrnoText();
    fs::remove(temp, ec);
    return error;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string error = "cannot rename file: " + ErrnoText();
    fs::remove(temp, ec);
    return error;
  }
  return {};
}

}  // namespace

FolderObjectStorage::FolderObjectStorage(fs::path folder, std::string bucket) : root_(std::move(folder)) {
  if (!bucket.empty()) root_ /= bucket;
}

fs::path FolderObjectStorage::PathOf(const std::string& key) const { return root_ / fs::path(key).relative_path(); }

ObjectStorage::Reply FolderObjectStorage::Put(const std::string& key, std::string_view bytes) {
  if (!IsValidKey(key)) return Failed(400, "InvalidKey: the key is not a valid object key");
  const std::string error = WriteWhole(PathOf(key), bytes);
  if (!error.empty()) return Failed(500, error);
  return Reply{200, {}, {}};
}

ObjectStorage::Reply FolderObjectStorage::Get(const std::string& key) {
  if (!IsValidKey(key)) return Failed(400, "InvalidKey: the key is not a valid object key");
  std::error_code ec;
  const fs::path path = PathOf(key);
  if (!fs::is_regular_file(path, ec)) return Failed(404, "NoSuchKey (HTTP 404)");
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return Failed(500, "cannot read file");
  return Reply{200, std::move(bytes), {}};
}

ObjectStorage::Reply FolderObjectStorage::Copy(const std::string& srcKey, const std::string& destKey) {
  if (!IsValidKey(destKey)) return Failed(400, "InvalidKey: the key is not a valid object key");
  Reply source = Get(srcKey);
  if (!source.error.empty()) return source;
  const std::string error = WriteWhole(PathOf(destKey), source.body);
  if (!error.empty()) return Failed(500, error);
  return Reply{200, {}, {}};
}

ObjectStorage::Reply FolderObjectStorage::Delete(const std::string& key) {
  if (!IsValidKey(key)) return Failed(400, "InvalidKey: the key is not a valid object key");
  std::error_code ec;
  fs::remove(PathOf(key), ec);
  if (ec) return Failed(500, "cannot delete file: " + ec.message());
  return Reply{204, {}, {}};
}
