/*
 * Records each mail link in memory and in the log, then writes it to a file of its own. The link
 * stays in the opened list even when the write fails.
 */
#include "services/MailOutbox.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/sys/WallClock.h"
#include "services/FileLayer.h"

MailOutbox& MailOutbox::instance() {
  static eng::ProcessStatic<MailOutbox> outbox;
  return *outbox;
}

std::filesystem::path MailOutbox::folder() {
  return std::filesystem::path(eng::Application::persistentDataPath()) / "outbox";
}

bool MailOutbox::Open(const std::string& mailtoLink) {
  // Added before the name is built, so the count starts at 1 and keeps two mails of the same tick
  // apart: "mail-500-1.txt", "mail-500-2.txt".
  opened_.push_back(mailtoLink);
  eng::Log::Write(eng::LogLevel::Info, "mail", "open " + mailtoLink);
  // Named by the wall clock and a count, so mails of earlier runs are kept.
  const std::filesystem::path file =
      folder() / ("mail-" + std::to_string(eng::sys::WallClock::slot().current()->UtcNowTicks()) + "-" +
                  std::to_string(opened_.size()) + ".txt");
  // Also creates the outbox folder when it is missing.
  const auto written = FileLayer::slot().current()->WriteAtomically(file.string(), mailtoLink + "\n");
  if (written) return true;
  eng::Log::Write(eng::LogLevel::Error, "mail", "outbox not written: " + written.error);
  return false;
}
