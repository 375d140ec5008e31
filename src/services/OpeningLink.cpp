/*
 * Holds the latest accepted link for the whole process and tells subscribers about links that
 * arrive while it runs.
 */
#include "services/OpeningLink.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"

namespace {

bool Acceptable(const std::string& url) {
  if (url.size() <= OpeningLink::MaxUrlLength) return true;
  eng::Log::Warning("Opening link refused: " + std::to_string(url.size()) + " bytes, more than " +
                    std::to_string(OpeningLink::MaxUrlLength));
  return false;
}

}  // namespace

OpeningLink& OpeningLink::instance() {
  static eng::ProcessStatic<OpeningLink> link;
  return *link;
}

void OpeningLink::SetLaunchUrl(std::optional<std::string> url) {
  // A refused launch link also clears an earlier one, unlike in OpenWhileRunning.
  if (url && !Acceptable(*url)) url.reset();
  url_ = std::move(url);
}

void OpeningLink::OpenWhileRunning(std::string url) {
  if (!Acceptable(url)) return;
  // Stored before the callback, so a subscriber calling FetchURL gets this link.
  url_ = url;
  onOpenUrl.Invoke(url);
}
