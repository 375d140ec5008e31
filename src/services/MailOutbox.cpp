#include "services/MailOutbox.h"

#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/sys/WallClock.h"
#include "services/AtomicFile.h"

MailOutbox& MailOutbox::instance() {
  static eng::ProcessStatic<MailOutbox> outbox;
  return *outbox;
}

std::filesystem::path MailOutbox::folder() {
  return std::filesystem::path(eng::Application::persistentDataPath()) / "outbox";
}

bool MailOutbox::Open(const std::string& mailtoLink) {
  opened_.push_back(mailtoLink);
  eng::Log::Write(eng::LogLevel::Info, "mail", "open " + mailtoLink);
  std::error_code ec;
  std::filesystem::create_directories(folder(), ec);
  // Named by the wall clock and a count, so mails of earlier runs are kept.
  const std::filesystem::path file =
      folder() / ("mail-" + std::to_string(eng::sys::WallClock::current().UtcNowTicks()) + "-" +
                  std::to_string(opened_.size()) + ".txt");
  const std::string error = AtomicFile::Write(file, mailtoLink + "\n");
  if (error.empty()) return true;
  eng::Log::Write(eng::LogLevel::Error, "mail", "outbox not written: " + error);
  return false;
}
