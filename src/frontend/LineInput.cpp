/*
 * Cuts a stream into lines while the game keeps running. Next calls Pump, which adds single bytes
 * to pending_ until a newline, the size limit, the end or a read that would block, and then
 * decides what pending_ holds.
 */
#include "frontend/LineInput.h"

#include <poll.h>

#include <string_view>
#include <utility>

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}

bool LineInput::ReadableWithoutBlocking() {
  std::streambuf* buf = in_.rdbuf();
  if (buf->in_avail() != 0) return true;  // buffered bytes, or -1: the end
  if (fd_ < 0) return true;
  // Asked only when the stream's buffer is empty, as poll cannot see bytes already buffered. The
  // zero timeout makes it return at once.
  pollfd p{fd_, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0;  // data or the writer's end
}

void LineInput::Pump() {
  std::streambuf* buf = in_.rdbuf();
  while (!ended_ && pending_.find('\n') == std::string::npos && pending_.size() <= MaxLineBytes &&
         ReadableWithoutBlocking()) {
    const int c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      ended_ = true;
      break;
    }
    pending_ += static_cast<char>(c);
  }
}

std::optional<LineInput::Line> LineInput::Next() {
  for (;;) {
    Pump();
    if (atStart_ && !pending_.empty()) {
      if (kByteOrderMark.starts_with(pending_) && pending_.size() < kByteOrderMark.size() && !ended_) {
        return std::nullopt;  // maybe a mark still arriving
      }
      if (pending_.starts_with(kByteOrderMark)) pending_.erase(0, kByteOrderMark.size());
      atStart_ = false;
    }
    const size_t end = pending_.find('\n');
    if (skipping_) {
      // The rest of a refused line, up to its end.
      if (end == std::string::npos) {
        pending_.clear();
        // Without this, closed() would stay false after an over-long last line.
        if (ended_) skipping_ = false;
        if (ended_ || !ReadableWithoutBlocking()) return std::nullopt;
        continue;
      }
      pending_.erase(0, end + 1);
      skipping_ = false;
      continue;
    }
    if (end != std::string::npos) {
      Line line{pending_.substr(0, end), end > MaxLineBytes};
      if (line.tooLong) line.text.clear();
      pending_.erase(0, end + 1);
      return line;
    }
    // 4096 bytes and a newline still pass; a 4097th byte before the newline refuses the line,
    // once, and the rest is skipped.
    if (pending_.size() > MaxLineBytes) {
      pending_.clear();
      skipping_ = true;
      return Line{{}, true};
    }
    // A last line without a newline counts once the input has ended.
    if (ended_ && !pending_.empty()) return Line{std::exchange(pending_, {}), false};
    return std::nullopt;
  }
}
