// Shared-map links from untrusted text (a typed link, the received-link history, an opening link).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "adventure/URLSchemeUtil.h"
#include "engine/core/Log.h"
#include "savedata/MapData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    eng::Log::SetConsole(false);
    eng::Log::SetEnabled(false);
    return true;
  }();
  (void)quiet;
  const std::string link(reinterpret_cast<const char*>(data), size);
  const std::shared_ptr<MapData> map = URLSchemeUtil::Decode(link);
  if (!map) return 0;
  // Whatever decodes encodes again to a link that decodes to the same map.
  const std::optional<std::string> again = URLSchemeUtil::Encode(*map);
  if (!again) std::abort();
  const std::shared_ptr<MapData> back = URLSchemeUtil::Decode(*again);
  if (!back || back->UID != map->UID || back->category != map->category || back->level != map->level ||
      back->masterIDs != map->masterIDs) {
    std::abort();
  }
  return 0;
}
