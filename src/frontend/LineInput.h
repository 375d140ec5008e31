#pragma once
// Command lines from a stream, taken without blocking: every line already buffered or readable is
// handed out at once, a partial line waits for its end. A byte-order mark at the start is dropped;
// a line longer than MaxLineBytes is refused whole.
#include <cstddef>
#include <istream>
#include <optional>
#include <string>

class LineInput {
 public:
  static constexpr size_t MaxLineBytes = 4096;

  struct Line {
    std::string text;
    bool tooLong = false;  // the text is empty then
  };

  // `fd` is the stream's descriptor, or -1 for a stream whose reads never block (a file, memory).
  LineInput(std::istream& in, int fd) : in_(in), fd_(fd) {}

  // The next complete line, or none until more input arrives.
  std::optional<Line> Next();
  // The input has ended and every line was handed out.
  bool closed() const { return ended_ && pending_.empty() && !skipping_; }

 private:
  // Moves what can be read without blocking into pending_.
  void Pump();
  bool ReadableWithoutBlocking();

  std::istream& in_;
  int fd_;
  std::string pending_;
  bool ended_ = false;
  bool skipping_ = false;  // inside an over-long line, up to its end
  bool atStart_ = true;
};
