#pragma once
#include <string>

namespace Network {

class Server {
 public:
  // One match-server host; the list is a setting.
  struct Host {
    std::string name;
    std::string baseUrl;  // the match-server paths are appended to it
    bool production = false;
  };
};

}  // namespace Network
