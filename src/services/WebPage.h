#pragma once
// Pages the game opens in the browser (the privacy policy, the update information). On a desktop the
// request is logged and remembered; the page addresses are settings under one web-site host.
#include <string>
#include <string_view>
#include <vector>

class WebPage {
 public:
  static constexpr const char* HostSetting = "WebSiteHost";
  static constexpr const char* DefaultHost = "https://scalegrove.example";

  // The host setting followed by the path ("/phone/privacy.html").
  static std::string Address(std::string_view path);
  // Logs the address and keeps it among the opened pages.
  static void Open(const std::string& address);
  // The pages opened in this process, oldest first.
  static const std::vector<std::string>& opened();
};
