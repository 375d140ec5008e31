/*
 * Keeps the scheduled notices in a list shared by the whole process and writes each change to the
 * log. No timer runs here: a notice stays listed past its delivery time until it is replaced or
 * everything is cancelled.
 */
#include "services/LocalNotification.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"

namespace {
constexpr const char* kChannel = "notification";
}  // namespace

LocalNotification& LocalNotification::instance() {
  static eng::ProcessStatic<LocalNotification> center;
  return *center;
}

void LocalNotification::Initialize() {
  initialized_ = true;
  eng::Log::Write(eng::LogLevel::Info, kChannel, "local notifications kept in the log (no notification centre)");
}

void LocalNotification::Schedule(int32_t id, const std::string& title, const std::string& body,
                                 eng::sys::DateTime deliveryTime) {
  // The old notice goes first, and the new one joins at the end: ids 1, 2, then 1 again leave 2,
  // 1.
  std::erase_if(scheduled_, [id](const Notice& n) { return n.id == id; });
  scheduled_.push_back(Notice{id, title, body, deliveryTime});
  eng::Log::Write(eng::LogLevel::Info, kChannel,
                  "scheduled " + std::to_string(id) + " at " + deliveryTime.ToString("yyyy-MM-dd HH:mm:ss") + ": " +
                      title + " / " + body);
}

void LocalNotification::CancelAll() {
  scheduled_.clear();
  eng::Log::Write(eng::LogLevel::Info, kChannel, "cancelled all");
}
