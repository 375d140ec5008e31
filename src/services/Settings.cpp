#include "services/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
  // Temp file, fsync, rename: a generated key must be on disk before anything is saved under it.
  const std::string tmp = file_.string() + ".tmp";
  const std::string text = values_->dump(2) + "\n";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  bool ok = fd >= 0;
  for (size_t done = 0; ok && done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  if (fd >= 0) ok = ::close(fd) == 0 && ok;
  if (ok) {
    std::filesystem::rename(tmp, file_, ec);
    ok = !ec;
  }
  if (!ok) {
    eng::Log::Error("Cannot write settings file: " + file_.string());
    std::filesystem::remove(tmp, ec);
    return false;
  }
  if (int dir = ::open(file_.has_parent_path() ? file_.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY);
      dir >= 0) {
    ::fsync(dir);
    ::close(dir);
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
