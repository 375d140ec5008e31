/*
 * Turns a request for the store page into a log line and an entry in a process-wide list.
 */
#include "services/StorePage.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "services/Settings.h"

namespace {
std::vector<std::string>& OpenedPages() {
  static eng::ProcessStatic<std::vector<std::string>> pages;
  return *pages;
}
}  // namespace

std::string StorePage::Address() {
  return Settings::instance().Get(AddressSetting, DefaultAddress);
}

void StorePage::Open() {
  // Read once, so the log and the list hold the same address.
  const std::string address = Address();
  eng::Log::Info("Open the store page: " + address);
  OpenedPages().push_back(address);
}

const std::vector<std::string>& StorePage::opened() {
  return OpenedPages();
}
