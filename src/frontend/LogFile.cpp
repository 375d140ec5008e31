/*
 * Copies log entries to a file through a sink that Open registers and the destructor removes.
 * Append caps what one run writes.
 */
#include "frontend/LogFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"

namespace {

std::string UtcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char text[24];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return text;
}

}  // namespace

LogFile::~LogFile() {
  // The sink goes first, since it captures this object and writes to the descriptor closed next.
  if (sink_ != 0) eng::Log::RemoveSink(sink_);
  if (fd_ >= 0) ::close(fd_);
}

std::string LogFile::Open(const std::filesystem::path& file) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  // A missing file sets ec and is simply created.
  const int truncate = !ec && size > MaxKeptBytes ? O_TRUNC : 0;
  fd_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY | truncate, 0600);
  if (fd_ < 0) return "cannot open the log file " + file.string() + ": " + std::strerror(errno);
  sink_ = eng::Log::AddSink([this](const eng::LogEntry& e) {
    if (e.suppressed) return;
    std::string line = UtcNow() + " [" + eng::Log::LevelName(e.level);
    if (!e.channel.empty()) line += ":" + e.channel;
    Append(line + "] " + e.message + "\n");
  });
  return {};
}

void LogFile::Append(const std::string& line) {
  if (written_ >= MaxRunBytes) return;
  // Counted before writing, so the line that crosses the limit is written whole with the notice
  // after it. At 8388600 bytes, a 20-byte line brings the count to 8388620 and later lines are
  // dropped.
  written_ += line.size();
  const std::string text =
      written_ < MaxRunBytes ? line : line + "(log file full: later lines go to standard error only)\n";
  // A failed write must not stop the game; the console still has the line.
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}
