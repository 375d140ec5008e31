#include "services/Settings.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"

namespace {
eng::ProcessStatic<Settings>& Store() {
  static eng::ProcessStatic<Settings> settings;
  return settings;
}
}  // namespace

Settings::Settings() : values_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}
Settings::~Settings() = default;
Settings::Settings(const Settings& o) : file_(o.file_), values_(std::make_unique<nlohmann::json>(*o.values_)) {}
Settings& Settings::operator=(const Settings& o) {
  if (this != &o) {
    file_ = o.file_;
    values_ = std::make_unique<nlohmann::json>(*o.values_);
  }
  return *this;
}

Settings& Settings::instance() { return *Store(); }

void Settings::Clear() {
  file_.clear();
  *values_ = nlohmann::json::object();
}

bool Settings::Load(const std::filesystem::path& file) {
  file_ = file;
  *values_ = nlohmann::json::object();
  std::ifstream in(file, std::ios::binary);
  if (!in) return true;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto parsed = nlohmann::json::parse(text, nullptr, false, true);
  if (parsed.is_discarded() || !parsed.is_object()) {
    eng::Log::Error("Settings file is not a JSON object: " + file.string());
    std::error_code ec;
    std::filesystem::rename(file, file.string() + ".bad", ec);
    return false;
  }
  *values_ = std::move(parsed);
  return true;
}

bool Settings::Save() const {
  if (file_.empty()) return false;
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  std::filesystem::path tmp = file_.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
      eng::Log::Error("Cannot write settings file: " + file_.string());
      return false;
    }
    ::chmod(tmp.c_str(), S_IRUSR | S_IWUSR);
    out << values_->dump(2) << '\n';
    out.flush();
    if (!out) {
      eng::Log::Error("Cannot write settings file: " + file_.string());
      return false;
    }
  }
  std::filesystem::rename(tmp, file_, ec);
  if (ec) {
    eng::Log::Error("Cannot replace settings file: " + file_.string());
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

bool Settings::Has(std::string_view key) const { return values_->contains(key); }

std::string Settings::Get(std::string_view key, std::string_view defaultValue) const {
  auto it = values_->find(key);
  if (it == values_->end() || it->is_null()) return std::string(defaultValue);
  if (it->is_string()) return it->get<std::string>();
  return it->dump();
}

std::vector<std::string> Settings::GetList(std::string_view key) const {
  std::vector<std::string> list;
  auto it = values_->find(key);
  if (it == values_->end()) return list;
  if (it->is_string()) {
    list.push_back(it->get<std::string>());
  } else if (it->is_array()) {
    for (const auto& v : *it) {
      if (v.is_string()) list.push_back(v.get<std::string>());
    }
  }
  return list;
}

std::string Settings::GetObjectText(std::string_view key) const {
  auto it = values_->find(key);
  if (it == values_->end() || !it->is_object()) return "{}";
  return it->dump();
}

void Settings::Set(std::string_view key, std::string value) { (*values_)[std::string(key)] = std::move(value); }
