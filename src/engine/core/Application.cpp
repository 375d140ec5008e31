/*
 * Keeps the application's settings in one process-wide AppState, which the static getters and
 * setters reach through State(). The operating system's names stand apart: they are asked of uname
 * once and then kept. Quit only records the request and the status; ending the loop is left to
 * whoever reads quitRequested.
 */
#include "engine/core/Application.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/ProcessStatic.h"

namespace eng {
namespace {
// These values hold until a setter replaces them; both folder paths start empty.
struct AppState {
  std::string version = "1.6.0";
  std::string platform = "Linux";
  SystemLanguage systemLanguage = SystemLanguage::English;
  std::string persistentDataPath;
  std::string temporaryCachePath;
  int targetFrameRate = -1;
  bool multiTouchEnabled = true;
  bool quitRequested = false;
  int exitCode = 0;
};
// A function-local static is built on first use, so code that runs during static initialisation
// can already call it.
ProcessStatic<AppState>& State() {
  static ProcessStatic<AppState> state;
  return state;
}

// If uname fails the answer is plain "Linux", even when the release was asked for.
std::string UnameText(bool withRelease) {
  utsname u{};
  if (uname(&u) != 0) return "Linux";
  std::string text = u.sysname;
  if (withRelease) text += std::string(" ") + u.release;
  return text;
}
}  // namespace

const std::string& Application::version() {
  return State()->version;
}
void Application::SetVersion(std::string v) {
  State()->version = std::move(v);
}

const std::string& Application::platform() {
  return State()->platform;
}
void Application::SetPlatform(std::string name) {
  State()->platform = std::move(name);
}
// Fixed at the first call; SetPlatform does not change it.
const std::string& Application::operatingSystem() {
  static const std::string name = UnameText(true);
  return name;
}
const std::string& Application::operatingSystemFamily() {
  static const std::string name = UnameText(false);
  return name;
}

SystemLanguage Application::systemLanguage() {
  return State()->systemLanguage;
}
void Application::SetSystemLanguage(SystemLanguage language) {
  State()->systemLanguage = language;
}

const char* Application::SystemLanguageName(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::English: return "English";
    case SystemLanguage::Japanese: return "Japanese";
    case SystemLanguage::Unknown: return "Unknown";
  }
  // Reached only by a number cast to the enum that matches none of its names.
  return "Unknown";
}

SystemLanguage Application::DetectSystemLanguage() {
  // The order is the precedence of the POSIX locale variables, and the first one set decides
  // alone: LC_ALL=C with LANG=ja_JP.UTF-8 gives English.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    // An empty variable counts as unset, and the next one is asked.
    if (value == nullptr || *value == '\0') continue;
    // Only the first two letters count: "ja_JP.UTF-8" is Japanese, "fr_FR.UTF-8" is English.
    // Unknown is never the answer.
    return std::string_view(value).substr(0, 2) == "ja" ? SystemLanguage::Japanese : SystemLanguage::English;
  }
  return SystemLanguage::English;
}

const std::string& Application::persistentDataPath() {
  return State()->persistentDataPath;
}
void Application::SetPersistentDataPath(std::string path) {
  State()->persistentDataPath = std::move(path);
}
const std::string& Application::temporaryCachePath() {
  return State()->temporaryCachePath;
}
void Application::SetTemporaryCachePath(std::string path) {
  State()->temporaryCachePath = std::move(path);
}

int Application::targetFrameRate() {
  return State()->targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
  State()->targetFrameRate = fps;
}
bool Application::multiTouchEnabled() {
  return State()->multiTouchEnabled;
}
void Application::SetMultiTouchEnabled(bool on) {
  State()->multiTouchEnabled = on;
}

void Application::Quit(int exitCode) {
  State()->quitRequested = true;
  // A later plain Quit() keeps an earlier failure: Quit(3) and then Quit() leaves 3, while Quit(4)
  // would replace it.
  if (exitCode != 0) State()->exitCode = exitCode;
}
int Application::exitCode() {
  return State()->exitCode;
}
bool Application::quitRequested() {
  return State()->quitRequested;
}

}  // namespace eng
