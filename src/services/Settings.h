#pragma once
// Deployment and install settings: keys, passwords, hosts, the bucket, store addresses.
// Two JSON objects: the deployment's (shipped with the game, the same on every install) and the
// install's own (settings.json in the data folder, or --settings FILE), which overrides any of them.
// The game only reads them; values are never logged.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sys/File.h"

class Settings {
 public:
  // The deployment's settings file, under the assets root.
  static constexpr const char* DeploymentFile = "Settings/Deployment.json";
  // Settings are a few lines; anything bigger is not a settings file.
  static constexpr size_t MaxFileBytes = 4 * 1024 * 1024;

  static Settings& instance();

  // Read the deployment's, respectively the install's, file. A missing file is an empty set. A file that
  // cannot be read or parsed, or that is not a regular file under MaxFileBytes, empties that set and gives
  // an error naming the file and the cause (never its contents); the file itself is left as it is.
  eng::sys::FileResult LoadDeployment(const std::filesystem::path& file);
  eng::sys::FileResult Load(const std::filesystem::path& file);

  // The text of a setting, or `defaultValue` when it is absent. Non-text values give their JSON text.
  std::string Get(std::string_view key, std::string_view defaultValue = {}) const;
  // A list setting (a JSON array of texts); a single text gives a list of one.
  std::vector<std::string> GetList(std::string_view key) const;
  // The object under `key` as JSON text ("{}" when absent), for services with nested settings.
  std::string GetObjectText(std::string_view key) const;
  // An install setting for this process only; nothing is written.
  void Set(std::string_view key, std::string value);

  void Clear();

  Settings();
  ~Settings();
  Settings(const Settings&);
  Settings& operator=(const Settings&);

 private:
  // The install's value, else the deployment's; null when neither has one.
  const nlohmann::json* Find(std::string_view key) const;

  std::unique_ptr<nlohmann::json> deployment_;
  std::unique_ptr<nlohmann::json> install_;
};
