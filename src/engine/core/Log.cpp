/*
 * Turns each log call into one entry, prints it to stderr unless it is suppressed or the console
 * is off, and passes it to the sinks. The switches and sinks live in one shared state. A
 * suppressed info line still reaches the sinks, but with no sink to hear it, it is dropped before
 * an entry is built. LogCapture is itself a sink that stores what it receives.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <utility>

#include "engine/core/ProcessStatic.h"

namespace eng {
namespace {
struct LogState {
  bool enabled = true;
  bool verbose = false;
  bool console = true;
  int nextSinkId = 1;
  std::map<int, Log::Sink> sinks;
};
ProcessStatic<LogState>& State() {
  static ProcessStatic<LogState> state;
  return state;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view channel, std::string_view message) {
  LogState& s = *State();
  if (level == LogLevel::Info && !IsInfoHeard()) return;
  LogEntry entry{level, std::string(channel), std::string(message),
                 level == LogLevel::Info && !s.enabled && !s.verbose};
  if (!entry.suppressed && s.console) {
    if (channel.empty()) {
      std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
    } else {
      std::fprintf(stderr, "[%s:%s] %s\n", LevelName(level), entry.channel.c_str(), entry.message.c_str());
    }
  }
  // Copy: a sink may add or remove sinks.
  auto sinks = s.sinks;
  // Because the loop runs over the copy, a sink removed by another one during it still gets this
  // entry, and one added meanwhile starts with the next.
  for (auto& [id, sink] : sinks) sink(entry);
}

void Log::SetEnabled(bool enabled) {
  State()->enabled = enabled;
}
bool Log::enabled() {
  return State()->enabled;
}
bool Log::IsInfoHeard() {
  const LogState& s = *State();
  return s.enabled || s.verbose || !s.sinks.empty();
}
const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::SetVerbose(bool verbose) {
  State()->verbose = verbose;
}
void Log::SetConsole(bool on) {
  State()->console = on;
}

int Log::AddSink(Sink sink) {
  LogState& s = *State();
  // Ids count up and are not reused, so removing an old id twice cannot drop someone else's sink.
  int id = s.nextSinkId++;
  s.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  State()->sinks.erase(id);
}

// The sink holds `this`, so the capture must stay at one address and unregister before it goes
// away.
LogCapture::LogCapture() : id_(Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); })) {}
LogCapture::~LogCapture() {
  Log::RemoveSink(id_);
}

int LogCapture::Count(std::string_view text) const {
  int n = 0;
  // An entry counts once however often the text occurs in it; an empty text matches every entry.
  for (const auto& e : entries_) n += e.message.find(text) != std::string::npos ? 1 : 0;
  return n;
}

int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (const auto& e : entries_) n += e.level == level ? 1 : 0;
  return n;
}

}  // namespace eng
