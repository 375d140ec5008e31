#pragma once
// Remote settings: string values pushed to the application with an update event. Here they come from
// the "RemoteSettings" object of the settings file, delivered once by Refresh.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"

class RemoteSettings {
 public:
  static RemoteSettings& instance();

  std::optional<std::string> GetString(std::string_view key) const;
  // Reads the values from the settings file and raises `Updated` when there are any.
  void Refresh();

  eng::Event<> Updated;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};
