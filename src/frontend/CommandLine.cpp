/*
 * Reads the executable's options into a CommandLine and fills in the paths that were left out.
 * Parse checks each value as it is met and then the combinations, so the order of options on the
 * command line doesn't matter. ApplyDefaults is a separate step that reads the environment and
 * leaves given paths untouched; until it has run, dataDir and settings may be empty.
 */
#include "frontend/CommandLine.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "frontend/FrameWallClock.h"
#include "frontend/OptionParser.h"

namespace {
// Compares with the text of each scene from Boot up to, but not including, MaxNum. The match is
// exact, including upper and lower case.
std::optional<SceneName> SceneNameFromText(const std::string& text) {
  for (int32_t i = static_cast<int32_t>(SceneName::Boot); i < static_cast<int32_t>(SceneName::MaxNum); ++i) {
    if (text == SceneNameText(static_cast<SceneName>(i))) return static_cast<SceneName>(i);
  }
  return std::nullopt;
}

// The whole text as a number: success, invalid_argument, or result_out_of_range.
template <class T>
std::errc ParseNumber(const std::string& text, T& out) {
  // from_chars takes no leading blank or plus sign and stops at the first character that doesn't
  // fit. "12x" therefore converts without an error but ends early, and the check below turns that
  // into invalid_argument. By then out already holds 12, so callers must look at the result first.
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec == std::errc() && ptr != text.data() + text.size()) return std::errc::invalid_argument;
  return ec;
}
}  // namespace

const char* CommandLine::Usage() {
  return "usage: scalegrove [--headless | --window] [--assets DIR] [--data-dir DIR] [--settings FILE]\n"
         "                  [--lang JP|EN] [--open-url URL] [--frames N] [--script FILE] [--seed N]\n"
         "                  [--clock YYYY-MM-DDTHH:MM:SSZ] [--scene NAME] [--screenshot FILE] [--verbose]\n";
}

eng::Result<CommandLine> CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine cl;
  // The setters write through references into cl, so they may run only while cl is alive, which
  // the parsing below ensures.
  const auto text = [](auto& field) {
    return [&field](const std::string& v) -> eng::Result<> {
      field = v;
      return {};
    };
  };
  OptionParser options({[](const std::string& a, const std::string*) { return "unknown option " + a; },
                        [](const std::string& a) { return "missing value for " + a; }});
  options.Flag({"--headless"}, [&] { cl.headless = true; })
      .Flag({"--window"}, [&] { cl.window = true; })
      .Value("--screenshot", text(cl.screenshot))
      .Flag({"--verbose"}, [&] { cl.verbose = true; })
      .Flag({"--help", "-h"}, [&] { cl.help = true; })
      .Value("--assets", text(cl.assets))
      .Value("--data-dir", text(cl.dataDir))
      .Value("--settings", text(cl.settings))
      .Value("--lang",
             [&](const std::string& v) -> eng::Result<> {
               if (v != "JP" && v != "EN") return eng::Failure{"--lang takes JP or EN"};
               cl.lang = v;
               return {};
             })
      .Value("--open-url", text(cl.openUrl))
      .Value("--script", text(cl.script))
      .Value("--frames",
             [&](const std::string& v) -> eng::Result<> {
               int64_t n = 0;
               // Zero frames are accepted. A number too large for 64 bits gets the same message as
               // text that is no number.
               if (ParseNumber(v, n) != std::errc() || n < 0) {
                 return eng::Failure{"--frames takes a whole number of frames"};
               }
               cl.frames = n;
               return {};
             })
      .Value("--seed",
             [&](const std::string& v) -> eng::Result<> {
               // Parsed in 64 bits so that a seed just outside the range is noticed instead of
               // wrapped: 4294967296 and -1 both reach the range message, while "abc" gets the one
               // about whole numbers.
               int64_t n = 0;
               const std::errc ec = ParseNumber(v, n);
               if (ec == std::errc::invalid_argument) {
                 return eng::Failure{"--seed takes a whole number from 0 to 4294967295"};
               }
               if (ec == std::errc::result_out_of_range || n < 0 || n > UINT32_MAX) {
                 return eng::Failure{"--seed " + v + " is out of range: it takes 0 to 4294967295"};
               }
               cl.seed = static_cast<uint32_t>(n);
               return {};
             })
      .Value("--clock",
             [&](const std::string& v) -> eng::Result<> {
               // The field is assigned before it is tested. An unreadable time leaves it empty,
               // and the whole parse then fails.
               cl.clock = FrameWallClock::ParseUtc(v);
               if (!cl.clock) return eng::Failure{"--clock takes a UTC time such as 2024-04-01T09:00:00Z"};
               return {};
             })
      .Value("--scene", [&](const std::string& v) -> eng::Result<> {
        cl.scene = SceneNameFromText(v);
        if (!cl.scene) return eng::Failure{"--scene " + v + " names no scene"};
        return {};
      });
  if (auto parsed = options.Parse(args); !parsed) return eng::Failure{parsed.error()};
  if (cl.screenshot) {
    if (!cl.frames) return eng::Failure{"--screenshot needs --frames: the picture is taken after the last frame"};
    // Setting window here, ahead of the exclusion check, makes --screenshot with --headless fail
    // there. The check then picks the message that names --screenshot, since the user never typed
    // --window.
    cl.window = true;
  }
  if (cl.headless && cl.window) {
    return eng::Failure{cl.screenshot ? "--screenshot draws the window: it cannot go with --headless"
                                      : "--headless and --window exclude each other"};
  }
  return cl;
}

// An environment variable that is set but empty counts as missing. With HOME=/home/me and no
// XDG_DATA_HOME the data goes to /home/me/.local/share/scalegrove; with neither, to a folder
// relative to the working directory.
void CommandLine::ApplyDefaults() {
  if (dataDir.empty()) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg != nullptr && *xdg != '\0') {
      dataDir = std::string(xdg) + "/scalegrove";
    } else if (home != nullptr && *home != '\0') {
      dataDir = std::string(home) + "/.local/share/scalegrove";
    } else {
      dataDir = "scalegrove-data";
    }
  }
  // Derived from dataDir, so it must come after dataDir has been settled.
  if (settings.empty()) settings = dataDir + "/settings.json";
}
