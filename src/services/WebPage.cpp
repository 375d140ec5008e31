/*
 * Builds page addresses from the host setting and turns requests to open a page into log lines and
 * list entries.
 */
#include "services/WebPage.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "services/Settings.h"

namespace {
std::vector<std::string>& OpenedPages() {
  static eng::ProcessStatic<std::vector<std::string>> pages;
  return *pages;
}
}  // namespace

std::string WebPage::Address(std::string_view path) {
  std::string host = Settings::instance().Get(HostSetting, DefaultHost);
  while (!host.empty() && host.back() == '/') host.pop_back();
  // The host has lost its trailing slashes, so "host/" and "/b" give "host/b"; the path must bring
  // its own slash.
  return host + std::string(path);
}

void WebPage::Open(const std::string& address) {
  eng::Log::Info("Open page in the browser: " + address);
  OpenedPages().push_back(address);
}

const std::vector<std::string>& WebPage::opened() {
  return OpenedPages();
}
