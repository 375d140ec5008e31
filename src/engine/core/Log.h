#pragma once
// The log: levels, named channels, one on/off switch for the diagnostic log, and sinks.
// The switch silences the info lines only: warnings and errors are always shown, and verbose shows
// everything. Sinks see every entry, marked when it is not shown.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel : int32_t { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string channel;  // empty for the default channel
  std::string message;
  bool suppressed = false;  // an info line logged while the diagnostic log was off and verbose was not on
};

class Log {
 public:
  static void Info(std::string_view message) { Write(LogLevel::Info, {}, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, {}, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, {}, message); }
  static void Write(LogLevel level, std::string_view channel, std::string_view message);
  static const char* LevelName(LogLevel level);

  // The diagnostic log switch ("switch the diagnostic log off").
  static void SetEnabled(bool enabled);
  static bool enabled();
  // Whether an info line would be shown or seen by a sink: a caller may skip composing one otherwise.
  static bool IsInfoHeard();

  // Info lines shown even while the diagnostic log is off.
  static void SetVerbose(bool verbose);

  // Console output (stderr) on or off; off in tests.
  static void SetConsole(bool on);

  using Sink = std::function<void(const LogEntry&)>;
  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

// Collects log entries while alive (tests).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& entries() const { return entries_; }
  // Number of entries whose message contains `text` (any level, any channel).
  int Count(std::string_view text) const;
  int Count(LogLevel level) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  void Clear() { entries_.clear(); }

 private:
  int id_;
  std::vector<LogEntry> entries_;
};

}  // namespace eng
