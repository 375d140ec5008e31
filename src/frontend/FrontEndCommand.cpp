#include "frontend/FrontEndCommand.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the first word.
std::string_view NextWord(std::string_view& rest) {
  rest = Trim(rest);
  size_t end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : Trim(rest.substr(end));
  return word;
}
}  // namespace

std::optional<FrontEndCommand> FrontEndCommand::Parse(std::string_view line, std::string& error) {
  error.clear();
  std::string_view rest = Trim(line);
  if (rest.empty() || rest.front() == '#') return std::nullopt;
  std::string_view verb = NextWord(rest);
  FrontEndCommand c;
  if (verb == "show" || verb == "back" || verb == "quit") {
    c.kind = verb == "show" ? Kind::Show : verb == "back" ? Kind::Back : Kind::Quit;
    if (!rest.empty()) error = std::string(verb) + " takes no argument";
  } else if (verb == "tap") {
    c.kind = Kind::Tap;
    c.path = std::string(rest);
    if (c.path.empty()) error = "tap needs a PATH";
  } else if (verb == "type") {
    c.kind = Kind::Type;
    c.path = std::string(NextWord(rest));
    c.text = std::string(rest);
    if (c.path.empty()) error = "type needs a PATH and a TEXT";
  } else if (verb == "wait") {
    c.kind = Kind::Wait;
    std::string number(rest);
    char* end = nullptr;
    c.seconds = std::strtod(number.c_str(), &end);
    if (number.empty() || end != number.c_str() + number.size() || !std::isfinite(c.seconds) || c.seconds < 0) {
      error = "wait needs a number of seconds";
    } else {
      const double frames = std::ceil(c.seconds / kFrameSeconds - 1e-9);
      if (frames > std::numeric_limits<int32_t>::max()) {
        error = "wait is longer than the frame count can hold";
      } else {
        c.frames = static_cast<int32_t>(frames);
      }
    }
  } else {
    error = "unknown command: " + std::string(verb);
  }
  if (!error.empty()) return std::nullopt;
  return c;
}
