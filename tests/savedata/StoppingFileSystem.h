#pragma once
// The disk with a fault at one chosen write, flush, rename, link, delete or folder creation (a write
// fails half done): either it stops for good there (every later step fails too, as when the process
// dies), or only that one step fails and the rest go through. Optionally a file system without hard
// links.
#include <memory>
#include <string>
#include <vector>

#include "services/FileLayer.h"

class StoppingFileSystem final : public FileLayer {
 public:
  enum class Mode { ForGood, Once };

  StoppingFileSystem(int stopAt, bool links, Mode mode = Mode::ForGood) : stopAt_(stopAt), links_(links), mode_(mode) {}

  int steps() const { return steps_; }

  bool Exists(const std::string& path) const override { return disk_->Exists(path); }
  Read<std::vector<uint8_t>> ReadAll(const std::string& path, size_t maxSize) const override {
    return disk_->ReadAll(path, maxSize);
  }
  Result Write(const std::string& path, std::span<const uint8_t> bytes) override {
    if (Step()) {
      disk_->Write(path, bytes.first(bytes.size() / 2));
      return Stopped("while writing", path);
    }
    return disk_->Write(path, bytes);
  }
  Result Flush(const std::string& path) override {
    return Step() ? Stopped("before flushing", path) : disk_->Flush(path);
  }
  Result Rename(const std::string& from, const std::string& to) override {
    return Step() ? Stopped("before renaming", from) : disk_->Rename(from, to);
  }
  Read<bool> Link(const std::string& from, const std::string& to) override {
    if (!links_) return {false, {}};
    if (Step()) return {std::nullopt, Stopped("before linking", to).error};
    return disk_->Link(from, to);
  }
  Result Remove(const std::string& path) override {
    return Step() ? Stopped("before deleting", path) : disk_->Remove(path);
  }
  Result CreateFolders(const std::string& path) override {
    return Step() ? Stopped("before creating", path) : disk_->CreateFolders(path);
  }

 private:
  static Result Stopped(const std::string& when, const std::string& path) {
    return {false, "stopped " + when + " " + path};
  }

  // True at the chosen step, and at every later one once stopped for good.
  bool Step() {
    const bool now = steps_++ == stopAt_;
    const bool fails = now || (stopped_ && mode_ == Mode::ForGood);
    stopped_ = stopped_ || now;
    return fails;
  }

  std::shared_ptr<FileLayer> disk_ = FileLayer::Disk();
  int stopAt_;
  bool links_;
  Mode mode_;
  int steps_ = 0;
  bool stopped_ = false;
};
