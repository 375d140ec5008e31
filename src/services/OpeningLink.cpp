#include "services/OpeningLink.h"

#include "engine/core/ProcessStatic.h"

OpeningLink& OpeningLink::instance() {
  static eng::ProcessStatic<OpeningLink> link;
  return *link;
}

void OpeningLink::OpenWhileRunning(std::string url) {
  url_ = url;
  onOpenUrl.Invoke(url);
}
