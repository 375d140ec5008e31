#pragma once
// The link that opened the application. On a desktop it comes from --open-url; a link that opens
// the running application is delivered through OpenWhileRunning (the callback the platform would make).
#include <optional>
#include <string>

#include "engine/core/Delegate.h"

class OpeningLink {
 public:
  static OpeningLink& instance();

  void SetLaunchUrl(std::optional<std::string> url) { url_ = std::move(url); }
  // The static call "FetchURL": the URL that opened the application, none when no link did.
  std::optional<std::string> FetchURL() const { return url_; }

  // A link opens the running application: it becomes the fetched URL and the callback runs.
  void OpenWhileRunning(std::string url);

  eng::Event<const std::string&> onOpenUrl;

 private:
  std::optional<std::string> url_;
};
