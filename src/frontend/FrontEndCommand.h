#pragma once
// One command of the text front end: show [all], tap PATH, back, type PATH TEXT, set PATH TEXT, open URL,
// battle DRAGONS [vs DRAGONS], wait SECONDS, help, quit.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct FrontEndCommand {
  enum class Kind { Show, Tap, Back, Type, Set, Open, Battle, Wait, Help, Quit, Focus };
  Kind kind = Kind::Show;
  bool all = false;    // show all: with the engine's plumbing
  bool focus = false;  // focus gained (true) or lost
  std::string path;
  std::string text;  // type, set: the text; open: the link; battle: the sides
  double seconds = 0;
  int32_t frames = 0;  // wait: the seconds on the 60 fps frame clock, rounded up

  static constexpr double kFrameSeconds = 1.0 / 60.0;

  // None for an empty line or a comment ("#…"); `error` is set when the line is not a command.
  static std::optional<FrontEndCommand> Parse(std::string_view line, std::string& error);
  // One line per command, for `help`.
  static const char* Help();
};
