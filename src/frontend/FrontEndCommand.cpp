/*
 * Turns one typed or scripted line into a command: the first word picks the kind, and the rest is
 * read as that kind requires. Parse returns nothing in two cases that the caller tells apart by
 * the error text: it stays empty for a blank line or a # comment, and holds the reason for a bad
 * command.
 */
#include "frontend/FrontEndCommand.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "frontend/EscapedText.h"

namespace {
// A trailing carriage return is dropped as well, so lines from a file with Windows line ends parse
// the same.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the first word.
std::string_view NextWord(std::string_view& rest) {
  rest = Trim(rest);
  size_t end = rest.find_first_of(" \t");
  // Without a blank, end is npos and the word is all that is left. From "set a/b hello  world" the
  // first call returns "set" and the second "a/b", leaving "hello  world" with its inner spaces
  // intact.
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : Trim(rest.substr(end));
  return word;
}
}  // namespace

const char* FrontEndCommand::Help() {
  return "show            the screen and the tree of active objects, without the audio channels\n"
         "show all        the same with every object\n"
         "tap PATH        press and release over the node at PATH, through the hit test\n"
         "back            the back key\n"
         "type PATH TEXT  tap the input field at PATH, then type TEXT at its end\n"
         "set PATH TEXT   tap the input field at PATH, erase its text, then type TEXT\n"
         "open URL        a link opens the running game\n"
         "battle DRAGONS [vs DRAGONS]\n"
         "                a battle played by hand: the current dragon (or the first list) against the\n"
         "                last list; dragons are enemy:ID or random:SEED, comma-separated\n"
         "focus lost      the game loses the application's focus (as when another app comes up)\n"
         "focus gained    the game has the focus again\n"
         "wait SECONDS    run the game for SECONDS on its clock\n"
         "help            this list\n"
         "quit            end the game\n";
}

std::optional<FrontEndCommand> FrontEndCommand::Parse(std::string_view line, std::string& error) {
  error.clear();
  std::string_view rest = Trim(line);
  if (rest.empty() || rest.front() == '#') return std::nullopt;
  std::string_view verb = NextWord(rest);
  FrontEndCommand c;
  if (verb == "show") {
    // The kind isn't set for show, which relies on the default of a fresh command.
    c.all = rest == "all";
    if (!rest.empty() && !c.all) error = "show takes no argument or all";
  } else if (verb == "back" || verb == "help" || verb == "quit") {
    c.kind = verb == "back" ? Kind::Back : verb == "help" ? Kind::Help : Kind::Quit;
    if (!rest.empty()) error = std::string(verb) + " takes no argument";
  } else if (verb == "tap") {
    c.kind = Kind::Tap;
    // The path is the whole rest of the line and may contain spaces. For type and set it ends at
    // the first blank, because the text follows.
    c.path = std::string(rest);
    if (c.path.empty()) error = "tap needs a PATH";
  } else if (verb == "type" || verb == "set") {
    c.kind = verb == "type" ? Kind::Type : Kind::Set;
    c.path = std::string(NextWord(rest));
    c.text = std::string(rest);
    if (c.path.empty()) error = std::string(verb) + " needs a PATH and a TEXT";
  } else if (verb == "open") {
    c.kind = Kind::Open;
    c.text = std::string(rest);
    if (c.text.empty()) error = "open needs a URL";
  } else if (verb == "focus") {
    c.kind = Kind::Focus;
    c.focus = rest == "gained";
    if (rest != "gained" && rest != "lost") error = "focus takes lost or gained";
  } else if (verb == "battle") {
    c.kind = Kind::Battle;
    c.text = std::string(rest);
    if (c.text.empty()) error = "battle needs DRAGONS";
  } else if (verb == "wait") {
    c.kind = Kind::Wait;
    std::string number(rest);
    char* end = nullptr;
    c.seconds = std::strtod(number.c_str(), &end);
    // strtod stops at the first character it can't use, so "5s" fails the end check. It also reads
    // "inf" and "nan", which isfinite refuses.
    if (number.empty() || end != number.c_str() + number.size() || !std::isfinite(c.seconds) || c.seconds < 0) {
      error = "wait needs a number of seconds";
    } else {
      // A part of a frame is rounded up to a whole one. The small subtraction absorbs division
      // error: a quotient of 30.0000000001 gives 30 frames, not 31. Zero seconds give zero frames.
      const double frames = std::ceil(c.seconds / kFrameSeconds - 1e-9);
      // Compared as a double, because converting a value too large for int32_t would be undefined.
      if (frames > std::numeric_limits<int32_t>::max()) {
        error = "wait is longer than the frame count can hold";
      } else {
        c.frames = static_cast<int32_t>(frames);
      }
    }
  } else {
    // The word is echoed as typed, so its control characters are escaped first.
    error = "unknown command: " + EscapeControls(verb) + " (help lists the commands)";
  }
  // The branches fill the command even when they set an error, and here that partial result is
  // dropped.
  if (!error.empty()) return std::nullopt;
  return c;
}
