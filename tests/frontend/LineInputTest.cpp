/*
 * Checks how a stream is cut into lines, from a pipe that fills in steps and from strings that are
 * complete at once. Drain takes lines until none is ready, and closed() then tells a finished
 * input from one that may still grow.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <ext/stdio_filebuf.h>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/LineInput.h"

namespace {

std::vector<std::string> Drain(LineInput& lines) {
  std::vector<std::string> out;
  while (auto line = lines.Next()) out.push_back(line->tooLong ? "<too long>" : line->text);
  return out;
}

// Two commands in one write to a pipe are both handed out at once; a partial line waits for its end
// without blocking the caller.
TEST(LineInputTest, LinesOfOneWriteComeAtOnceAndAPartialLineWaits) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  __gnu_cxx::stdio_filebuf<char> buf(fds[0], std::ios::in);
  std::istream in(&buf);
  LineInput lines(in, fds[0]);
  EXPECT_EQ(Drain(lines), std::vector<std::string>{});

  // The leading mark is dropped and "wa" is held back until the next write completes it as "wait
  // 1".
  const std::string first = "\xEF\xBB\xBFshow\nhelp\nwa";
  ASSERT_EQ(::write(fds[1], first.data(), first.size()), static_cast<ssize_t>(first.size()));
  EXPECT_EQ(Drain(lines), (std::vector<std::string>{"show", "help"}));
  EXPECT_FALSE(lines.closed());

  ASSERT_EQ(::write(fds[1], "it 1\nquit", 9), 9);
  EXPECT_EQ(Drain(lines), std::vector<std::string>{"wait 1"});
  ::close(fds[1]);
  // With the write end closed, "quit" counts as a line though no newline follows it.
  EXPECT_EQ(Drain(lines), std::vector<std::string>{"quit"});
  EXPECT_TRUE(lines.closed());
}

TEST(LineInputTest, OverLongLinesAreRefusedWholeAndTheNextLineStillComes) {
  const std::string longLine(LineInput::MaxLineBytes + 1, 'x');
  const std::string fits(LineInput::MaxLineBytes, 'y');
  // Exactly MaxLineBytes passes and one byte more is refused; the line of three times the limit
  // gives one refusal, not several.
  std::istringstream in(longLine + "\n" + fits + "\n" + std::string(3 * LineInput::MaxLineBytes, 'z') + "\nback");
  LineInput lines(in, -1);
  EXPECT_EQ(Drain(lines), (std::vector<std::string>{"<too long>", fits, "<too long>", "back"}));
  EXPECT_TRUE(lines.closed());
}

TEST(LineInputTest, AMarkOnlyCountsAtTheStart) {
  std::istringstream in("\xEF\xBB\xBF\n\xEF\xBB\xBFshow\n");
  LineInput lines(in, -1);
  EXPECT_EQ(Drain(lines), (std::vector<std::string>{"", "\xEF\xBB\xBFshow"}));
}

}  // namespace
