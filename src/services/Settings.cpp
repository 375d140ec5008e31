/*
 * Holds settings in two JSON layers and answers each lookup from the install's first, then from
 * the deployment's. LoadDeployment and Load each replace one whole layer through Read; Set changes
 * the install layer in memory, so a later Load drops what it set. The getters all go through Find,
 * which keeps the order of the layers in one place. Find returns a pointer into a layer, good only
 * until that layer changes, and the getters therefore return copies.
 */
#include "services/Settings.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/ProcessStatic.h"
#include "services/JsonFile.h"

namespace {

namespace fs = std::filesystem;

eng::ProcessStatic<Settings>& Store() {
  static eng::ProcessStatic<Settings> settings;
  return settings;
}

eng::sys::FileResult Read(const fs::path& file, nlohmann::json& values) {
  // Emptied first, so that every error return below leaves an empty object and not the values of
  // an earlier load.
  values = nlohmann::json::object();
  const std::string name = file.string();
  std::error_code ec;
  // A dangling link is not an absent file: its target may hold the only copy of a key.
  const fs::file_status status = fs::symlink_status(file, ec);
  // Tested before `ec`, which may be set for an absent file as well; absence is a success with no
  // values.
  if (status.type() == fs::file_type::not_found) return {true, {}};
  if (ec) return {false, "cannot read the settings file " + name + ": " + ec.message()};
  const std::string subject = "the settings file " + name;
  auto read = JsonFile::Read(name, subject, {Settings::MaxFileBytes, JsonFile::DefaultMaxDepth});
  if (!read) return {false, read.error()};
  if (!read->is_object()) return {false, subject + " does not hold a JSON object"};
  values = std::move(*read);
  return {true, {}};
}

}  // namespace

// Both pointers are filled here and never reset, so the methods use them unchecked. Copying
// duplicates the JSON, so copies share nothing.
Settings::Settings()
    : deployment_(std::make_unique<nlohmann::json>(nlohmann::json::object())),
      install_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}
Settings::~Settings() = default;
Settings::Settings(const Settings& o)
    : deployment_(std::make_unique<nlohmann::json>(*o.deployment_)),
      install_(std::make_unique<nlohmann::json>(*o.install_)) {}
Settings& Settings::operator=(const Settings& o) {
  if (this != &o) {
    *deployment_ = *o.deployment_;
    *install_ = *o.install_;
  }
  return *this;
}

Settings& Settings::instance() {
  return *Store();
}

void Settings::Clear() {
  *deployment_ = nlohmann::json::object();
  *install_ = nlohmann::json::object();
}

eng::sys::FileResult Settings::LoadDeployment(const fs::path& file) {
  return Read(file, *deployment_);
}

eng::sys::FileResult Settings::Load(const fs::path& file) {
  return Read(file, *install_);
}

const nlohmann::json* Settings::Find(std::string_view key) const {
  for (const nlohmann::json* layer : {install_.get(), deployment_.get()}) {
    auto it = layer->find(key);
    // A null counts as absent: in the install layer it lets the deployment's value through and
    // does not blank it.
    if (it != layer->end() && !it->is_null()) return &*it;
  }
  return nullptr;
}

std::string Settings::Get(std::string_view key, std::string_view defaultValue) const {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) return std::string(defaultValue);
  if (value->is_string()) return value->get<std::string>();
  return value->dump();
}

std::vector<std::string> Settings::GetList(std::string_view key) const {
  std::vector<std::string> list;
  const nlohmann::json* value = Find(key);
  if (value == nullptr) return list;
  if (value->is_string()) {
    list.push_back(value->get<std::string>());
  } else if (value->is_array()) {
    for (const auto& v : *value) {
      // Elements that are not text are skipped: ["a", 1, "b"] gives a and b.
      if (v.is_string()) list.push_back(v.get<std::string>());
    }
  }
  return list;
}

std::string Settings::GetObjectText(std::string_view key) const {
  const nlohmann::json* value = Find(key);
  // A value of another type is treated like an absent one, so the caller gets an object to parse
  // in either case.
  if (value == nullptr || !value->is_object()) return "{}";
  return value->dump();
}

// Stored as text whatever it looks like: after setting "[1]", GetList gives one element, the text
// "[1]".
void Settings::Set(std::string_view key, std::string value) {
  (*install_)[std::string(key)] = std::move(value);
}
