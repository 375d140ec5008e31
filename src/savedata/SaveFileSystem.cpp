/*
 * Carries out each save-file step with POSIX calls and turns a failed call into an exception that
 * holds the errno text. Callers get the installed object through current(), or the shared disk one
 * when none is installed. A replacement that must survive a power loss needs Write, Flush and
 * Rename in that order.
 */
#include "savedata/SaveFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/core/ProcessStatic.h"

namespace {

// Call it straight after the failed call, because the reason is read from errno. The text is built
// before unwinding closes an open Fd, so that close cannot change the reason.
[[noreturn]] void Fail(const char* what, const std::string& path) {
  throw std::runtime_error(std::string(what) + " " + path + ": " + std::strerror(errno));
}

// A negative descriptor stands for a failed open and is not closed.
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

class DiskFileSystem final : public SaveFileSystem {
 public:
  bool Exists(const std::string& path) const override {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  }

  std::vector<uint8_t> Read(const std::string& path) const override {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) Fail("cannot open", path);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) Fail("cannot stat", path);
    if (static_cast<uint64_t>(st.st_size) > MaxFileSize) {
      throw std::runtime_error("save file too large: " + path + " (" + std::to_string(st.st_size) + " bytes)");
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) Fail("cannot read", path);
      // The file became shorter after fstat; the resize below drops the unread tail.
      if (n == 0) break;
      done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return bytes;
  }

  void Write(const std::string& path, std::span<const uint8_t> bytes) override {
    // O_TRUNC empties the old content before the first new byte is written, so a stop in between
    // leaves a partial file.
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (fd.get() < 0) Fail("cannot create", path);
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) Fail("cannot write", path);
      done += static_cast<size_t>(n);
    }
  }

  void Flush(const std::string& path) override {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0 || ::fsync(fd.get()) != 0) Fail("cannot flush", path);
  }

  void Rename(const std::string& from, const std::string& to) override {
    if (::rename(from.c_str(), to.c_str()) != 0) Fail("cannot rename to", to);
    // The new name is an entry of the folder, so the folder is flushed as well. A bare file name
    // has an empty parent, and then the working folder is opened.
    const std::string folder = std::filesystem::path(to).parent_path().string();
    Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0 || ::fsync(dir.get()) != 0) Fail("cannot flush the folder of", to);
  }

  bool Link(const std::string& from, const std::string& to) override {
    int result = ::link(from.c_str(), to.c_str());
    // link never replaces an existing name, so a leftover is deleted and the link tried once more.
    if (result != 0 && errno == EEXIST) {
      Remove(to);
      result = ::link(from.c_str(), to.c_str());
    }
    if (result == 0) return true;
    // With these errors no link can be made here, so the caller copies; other errors throw.
    if (errno == EPERM || errno == EXDEV || errno == EMLINK || errno == ENOTSUP || errno == EOPNOTSUPP) return false;
    Fail("cannot link to", to);
  }

  void Remove(const std::string& path) override {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("cannot delete", path);
  }
};

eng::ProcessStatic<std::shared_ptr<SaveFileSystem>>& Installed() {
  static eng::ProcessStatic<std::shared_ptr<SaveFileSystem>> fs;
  return fs;
}

}  // namespace

std::shared_ptr<SaveFileSystem> SaveFileSystem::Disk() {
  static const std::shared_ptr<SaveFileSystem> disk = std::make_shared<DiskFileSystem>();
  return disk;
}

SaveFileSystem& SaveFileSystem::current() {
  const auto& fs = *Installed();
  return fs ? *fs : *Disk();
}

void SaveFileSystem::Install(std::shared_ptr<SaveFileSystem> fileSystem) {
  *Installed() = std::move(fileSystem);
}
