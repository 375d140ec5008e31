/*
 * Carries out the file operations with POSIX calls and turns their failures into results with a
 * readable reason. WriteAtomically is built on the virtual steps, so an installed layer runs the
 * same sequence through its own Write, Flush, Rename and Remove. The disk layer holds no state
 * between calls; each call opens and closes its own descriptors.
 */
#include "services/FileLayer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

FileLayer::Result Ok() {
  return {true, {}};
}

// Reads errno, so it has to be called right after the failed call, before another one can change
// it.
FileLayer::Result Failed(const std::string& what, const std::string& path) {
  return {false, what + " " + path + ": " + std::strerror(errno)};
}

std::string NotReadable(const std::string& path, const std::string& why) {
  return "cannot read " + path + ": " + why;
}

// Owns one descriptor and closes it on every way out of a scope. A negative number from a failed
// open is held but not closed. Copying is barred because two owners would close the same number
// twice.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

class DiskFileLayer final : public FileLayer {
 public:
  bool Exists(const std::string& path) const override {
    struct stat st {};
    // stat follows links, so a link to a regular file counts as existing and a dangling one does
    // not.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  }

  Read<std::vector<uint8_t>> ReadAll(const std::string& path, size_t maxSize) const override {
    // Not following a device or a pipe: opened without blocking, then checked to be a regular file.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
      struct stat link {};
      // A link to nothing is there but is not a file.
      if (errno == ENOENT && ::lstat(path.c_str(), &link) == 0) return {std::nullopt, NotReadable(path, "not a file")};
      return {std::nullopt, Failed("cannot open", path).error};
    }
    struct stat st {};
    // Checks the opened descriptor, not the path, so the type and size belong to the very file
    // that is read even if the path is replaced meanwhile.
    if (::fstat(fd.get(), &st) != 0) return {std::nullopt, Failed("cannot read", path).error};
    if (!S_ISREG(st.st_mode)) return {std::nullopt, NotReadable(path, "not a file")};
    // Tested before the buffer is allocated, so an oversized file costs no memory.
    if (static_cast<uint64_t>(st.st_size) > maxSize) {
      return {std::nullopt, NotReadable(path, "larger than " + std::to_string(maxSize) + " bytes")};
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size));
    size_t done = 0;
    // A read may return fewer bytes than asked, so the loop goes on from done. If the file has
    // shrunk since fstat, read returns 0 and the resize below cuts the unused tail; bytes added
    // since then are not read.
    while (done < bytes.size()) {
      const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return {std::nullopt, Failed("cannot read", path).error};
      if (n == 0) break;
      done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return {std::move(bytes), {}};
  }

  Result Write(const std::string& path, std::span<const uint8_t> bytes) override {
    // The mode applies only when the file is created; an existing file keeps its permissions.
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (fd.get() < 0) return Failed("cannot create", path);
    size_t done = 0;
    while (done < bytes.size()) {
      // A write may take only part of the data: after 100 of 250 bytes the next call starts at
      // offset 100 with 150 left.
      const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return Failed("cannot write", path);
      done += static_cast<size_t>(n);
    }
    return Ok();
  }

  Result Flush(const std::string& path) override {
    // A fresh read-only descriptor will do, since fsync covers the file's data whichever
    // descriptor wrote it.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0 || ::fsync(fd.get()) != 0) return Failed("cannot flush", path);
    return Ok();
  }

  Result Rename(const std::string& from, const std::string& to) override {
    if (::rename(from.c_str(), to.c_str()) != 0) return Failed("cannot rename to", to);
    const std::string folder = std::filesystem::path(to).parent_path().string();
    // Without flushing the folder, a power cut could undo the rename. A bare file name has no
    // parent path, so "." is opened. An error from here on comes after the rename, when `to`
    // already has the new content.
    Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0 || ::fsync(dir.get()) != 0) return Failed("cannot flush the folder of", to);
    return Ok();
  }

  Read<bool> Link(const std::string& from, const std::string& to) override {
    int result = ::link(from.c_str(), to.c_str());
    // link never replaces a name, so an existing `to` is removed and the call tried once more. In
    // between, `to` does not exist.
    if (result != 0 && errno == EEXIST) {
      if (const Result removed = Remove(to); !removed) return {std::nullopt, removed.error};
      result = ::link(from.c_str(), to.c_str());
    }
    if (result == 0) return {true, {}};
    // These codes mean that a link is impossible here, not that something broke, so the answer is
    // false without an error. Other codes are reported as failures.
    if (errno == EPERM || errno == EXDEV || errno == EMLINK || errno == ENOTSUP || errno == EOPNOTSUPP) {
      return {false, {}};
    }
    return {std::nullopt, Failed("cannot link to", to).error};
  }

  Result Remove(const std::string& path) override {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Failed("cannot delete", path);
    return Ok();
  }

  Result CreateFolders(const std::string& path) override {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) return {false, "cannot create the folder " + path + ": " + ec.message()};
    return Ok();
  }
};

}  // namespace

// Each step runs only if the one before succeeded. The flush must precede the rename, or the new
// name could reach the disk before its bytes. The temporary file sits beside the target
// ("save/a.json.tmp" for "save/a.json"), as a rename cannot cross file systems.
FileLayer::Result FileLayer::WriteAtomically(const std::string& path, std::span<const uint8_t> bytes) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (!folder.empty() && !std::filesystem::is_directory(folder)) {
    if (Result made = CreateFolders(folder); !made) return made;
  }
  const std::string tmp = TemporaryPath(path);
  Result result = Write(tmp, bytes);
  if (result) result = Flush(tmp);
  if (result) result = Rename(tmp, path);
  // Clearing up after a failure: the first error is the one worth reporting.
  if (!result) Remove(tmp);
  return result;
}

FileLayer::Result FileLayer::WriteAtomically(const std::string& path, std::string_view text) {
  return WriteAtomically(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::shared_ptr<FileLayer> FileLayer::Disk() {
  static const std::shared_ptr<FileLayer> disk = std::make_shared<DiskFileLayer>();
  return disk;
}

eng::Slot<FileLayer>& FileLayer::slot() {
  // Calling Disk() here finishes that static before the slot, so it is destroyed after the slot
  // that was given its raw pointer.
  static eng::Slot<FileLayer> slot(Disk().get());
  return slot;
}
