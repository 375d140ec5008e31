#pragma once
// The application environment: version, platform, languages, the data folders, quitting.
// Folders and languages are set by the executable (or a test); nothing here reads the real platform
// after start-up.
#include <string>

namespace eng {

enum class SystemLanguage : int32_t { English = 10, Japanese = 22, Unknown = 42 };

class Application {
 public:
  // Three dot-separated numbers.
  static const std::string& version();
  static void SetVersion(std::string v);

  static const std::string& platform();  // "Linux"; tests may pose as "Android"
  static void SetPlatform(std::string name);
  static const std::string& operatingSystem();        // "Linux 6.1 …"
  static const std::string& operatingSystemFamily();  // "Linux"
  static SystemLanguage systemLanguage();
  static void SetSystemLanguage(SystemLanguage language);
  static const char* SystemLanguageName(SystemLanguage language);
  // Reads LANG / LC_ALL / LC_MESSAGES: Japanese for "ja…", else English.
  static SystemLanguage DetectSystemLanguage();

  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(std::string path);
  static const std::string& temporaryCachePath();
  static void SetTemporaryCachePath(std::string path);

  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool on);

  // Ends the frame loop after the current frame.
  // `exitCode` becomes the process's status (non-zero: the game could not go on).
  static void Quit(int exitCode = 0);
  static int exitCode();
  static bool quitRequested();
};

}  // namespace eng
