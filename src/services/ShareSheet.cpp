/*
 * Shares a file by copying its bytes into the mail outbox folder under a new name. Share records
 * the path, reads the file and writes the copy, both through the current file layer, and logs
 * whichever of the two steps fails.
 */
#include "services/ShareSheet.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/sys/WallClock.h"
#include "services/FileLayer.h"
#include "services/MailOutbox.h"

ShareSheet& ShareSheet::instance() {
  static eng::ProcessStatic<ShareSheet> sheet;
  return *sheet;
}

bool ShareSheet::Share(const std::string& filePath) {
  // Recorded before the read, so a failed share counts too and the number used in the copy's name
  // rises with each call.
  shared_.push_back(filePath);
  eng::Log::Write(eng::LogLevel::Info, "share", "share " + filePath);
  FileLayer& files = *FileLayer::slot().current();
  const auto bytes = files.ReadAll(filePath);
  if (!bytes) {
    eng::Log::Write(eng::LogLevel::Error, "share", "nothing shared: " + bytes.error);
    return false;
  }
  // Named by the wall clock and a count, so files shared earlier are kept.
  const std::filesystem::path copy =
      MailOutbox::folder() / ("share-" + std::to_string(eng::sys::WallClock::slot().current()->UtcNowTicks()) + "-" +
                              std::to_string(shared_.size()) + std::filesystem::path(filePath).extension().string());
  const auto written = files.WriteAtomically(copy.string(), std::span<const uint8_t>(*bytes.value));
  if (written) return true;
  eng::Log::Write(eng::LogLevel::Error, "share", "outbox not written: " + written.error);
  return false;
}
