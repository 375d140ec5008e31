#pragma once
// The link that opened the application. On a desktop it comes from --open-url; a link that opens
// the running application is delivered through OpenWhileRunning (the callback the platform would make).
#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/Delegate.h"

class OpeningLink {
 public:
  // A shared-map link is short; a longer text is refused at intake so it never reaches a save file.
  static constexpr size_t MaxUrlLength = 4096;

  static OpeningLink& instance();

  // A link over MaxUrlLength is refused with a warning and counts as no link.
  void SetLaunchUrl(std::optional<std::string> url);
  // The static call "FetchURL": the URL that opened the application, none when no link did.
  std::optional<std::string> FetchURL() const { return url_; }

  // A link opens the running application: it becomes the fetched URL and the callback runs. A link
  // over MaxUrlLength is refused with a warning and changes nothing.
  void OpenWhileRunning(std::string url);

  eng::Event<const std::string&> onOpenUrl;

 private:
  std::optional<std::string> url_;
};
