#pragma once
// Deployment and device settings: keys, passwords, hosts, the bucket, store addresses.
// One JSON object in a file (settings.json in the data folder, or --settings FILE).
// Values are never logged; the file is written readable by its owner only.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Settings {
 public:
  static Settings& instance();

  // Reads the file; a missing file is an empty set of settings. A malformed one logs an error and is
  // kept aside as <file>.bad, so a later Save does not overwrite what the user wrote.
  bool Load(const std::filesystem::path& file);
  // Writes atomically with owner-only permissions. False on failure (logged, value not shown).
  bool Save() const;
  const std::filesystem::path& file() const { return file_; }

  bool Has(std::string_view key) const;
  // The text of a setting, or `defaultValue` when it is absent. Non-text values give their JSON text.
  std::string Get(std::string_view key, std::string_view defaultValue = {}) const;
  // A list setting (a JSON array of texts); a single text gives a list of one.
  std::vector<std::string> GetList(std::string_view key) const;
  // The object under `key` as JSON text ("{}" when absent), for services with nested settings.
  std::string GetObjectText(std::string_view key) const;
  void Set(std::string_view key, std::string value);

  void Clear();

  Settings();
  ~Settings();
  Settings(const Settings&);
  Settings& operator=(const Settings&);

 private:
  std::filesystem::path file_;
  std::unique_ptr<nlohmann::json> values_;
};
