#pragma once
// The disk with a fault at one chosen write, flush, rename, link or delete (a write fails half done):
// either it stops for good there (every later step fails too, as when the process dies), or only that
// one step fails and the rest go through. Optionally a file system without hard links.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "savedata/SaveFileSystem.h"

class StoppingFileSystem final : public SaveFileSystem {
 public:
  enum class Mode { ForGood, Once };

  StoppingFileSystem(int stopAt, bool links, Mode mode = Mode::ForGood) : stopAt_(stopAt), links_(links), mode_(mode) {}

  int steps() const { return steps_; }

  bool Exists(const std::string& path) const override { return disk_->Exists(path); }
  std::vector<uint8_t> Read(const std::string& path) const override { return disk_->Read(path); }
  void Write(const std::string& path, std::span<const uint8_t> bytes) override {
    if (Step()) {
      disk_->Write(path, bytes.first(bytes.size() / 2));
      throw std::runtime_error("stopped while writing " + path);
    }
    disk_->Write(path, bytes);
  }
  void Flush(const std::string& path) override {
    if (Step()) throw std::runtime_error("stopped before flushing " + path);
    disk_->Flush(path);
  }
  void Rename(const std::string& from, const std::string& to) override {
    if (Step()) throw std::runtime_error("stopped before renaming " + from);
    disk_->Rename(from, to);
  }
  bool Link(const std::string& from, const std::string& to) override {
    if (!links_) return false;
    if (Step()) throw std::runtime_error("stopped before linking " + to);
    return disk_->Link(from, to);
  }
  void Remove(const std::string& path) override {
    if (Step()) throw std::runtime_error("stopped before deleting " + path);
    disk_->Remove(path);
  }

 private:
  bool Step() {
    if (stopped_ && mode_ == Mode::ForGood) throw std::runtime_error("stopped");
    const bool now = steps_++ == stopAt_;
    stopped_ = stopped_ || now;
    return now;
  }

  std::shared_ptr<SaveFileSystem> disk_ = SaveFileSystem::Disk();
  int stopAt_;
  bool links_;
  Mode mode_;
  int steps_ = 0;
  bool stopped_ = false;
};
