#pragma once
// The match-server host: chosen once per process, the first production host of the setting
// PvPServerHosts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Network {

class Server {
 public:
  // One match-server host; the list is a setting.
  struct Host {
    std::string name;
    std::string baseUrl;  // the match-server paths are appended to it
    bool production = false;

    std::string MakeURL(std::string_view apiPath) const { return baseUrl + "/api/" + std::string(apiPath); }
    // "(name, baseUrl, True)".
    std::string ToString() const;
  };

  // The index of the chosen host; -1 when no host is a production host.
  static int32_t currentHostIndex();
  // None when no host is a production host.
  static std::optional<Host> GetCurrentHost();
};

}  // namespace Network
