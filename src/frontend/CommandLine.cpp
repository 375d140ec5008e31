#include "frontend/CommandLine.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

namespace {
std::optional<SceneName> SceneNameFromText(const std::string& text) {
  for (int32_t i = static_cast<int32_t>(SceneName::Boot); i < static_cast<int32_t>(SceneName::MaxNum); ++i) {
    if (text == SceneNameText(static_cast<SceneName>(i))) return static_cast<SceneName>(i);
  }
  return std::nullopt;
}

// The whole text as a number: success, invalid_argument, or result_out_of_range.
template <class T>
std::errc ParseNumber(const std::string& text, T& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec == std::errc() && ptr != text.data() + text.size()) return std::errc::invalid_argument;
  return ec;
}
}  // namespace

const char* CommandLine::Usage() {
  return "usage: scalegrove [--headless | --window] [--assets DIR] [--data-dir DIR] [--settings FILE]\n"
         "                  [--lang JP|EN] [--open-url URL] [--frames N] [--script FILE] [--seed N]\n"
         "                  [--scene NAME] [--screenshot FILE] [--verbose]\n";
}

eng::Result<CommandLine> CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine cl;
  std::string error;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = "missing value for " + a;
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--window") {
      cl.window = true;
    } else if (a == "--screenshot") {
      if (!value(v)) return eng::Failure{error};
      cl.screenshot = v;
    } else if (a == "--verbose") {
      cl.verbose = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--assets") {
      if (!value(cl.assets)) return eng::Failure{error};
    } else if (a == "--data-dir") {
      if (!value(cl.dataDir)) return eng::Failure{error};
    } else if (a == "--settings") {
      if (!value(cl.settings)) return eng::Failure{error};
    } else if (a == "--lang") {
      if (!value(v)) return eng::Failure{error};
      if (v != "JP" && v != "EN") {
        error = "--lang takes JP or EN";
        return eng::Failure{error};
      }
      cl.lang = v;
    } else if (a == "--open-url") {
      if (!value(v)) return eng::Failure{error};
      cl.openUrl = v;
    } else if (a == "--script") {
      if (!value(v)) return eng::Failure{error};
      cl.script = v;
    } else if (a == "--frames") {
      int64_t n = 0;
      if (!value(v)) return eng::Failure{error};
      if (ParseNumber(v, n) != std::errc() || n < 0) {
        error = "--frames takes a whole number of frames";
        return eng::Failure{error};
      }
      cl.frames = n;
    } else if (a == "--seed") {
      int64_t n = 0;
      if (!value(v)) return eng::Failure{error};
      const std::errc ec = ParseNumber(v, n);
      if (ec == std::errc::invalid_argument) {
        error = "--seed takes a whole number from 0 to 4294967295";
        return eng::Failure{error};
      }
      if (ec == std::errc::result_out_of_range || n < 0 || n > UINT32_MAX) {
        error = "--seed " + v + " is out of range: it takes 0 to 4294967295";
        return eng::Failure{error};
      }
      cl.seed = static_cast<uint32_t>(n);
    } else if (a == "--scene") {
      if (!value(v)) return eng::Failure{error};
      cl.scene = SceneNameFromText(v);
      if (!cl.scene) {
        error = "--scene " + v + " names no scene";
        return eng::Failure{error};
      }
    } else {
      error = "unknown option " + a;
      return eng::Failure{error};
    }
  }
  if (cl.screenshot) {
    if (!cl.frames) {
      error = "--screenshot needs --frames: the picture is taken after the last frame";
      return eng::Failure{error};
    }
    cl.window = true;
  }
  if (cl.headless && cl.window) {
    error = cl.screenshot ? "--screenshot draws the window: it cannot go with --headless"
                          : "--headless and --window exclude each other";
    return eng::Failure{error};
  }
  return cl;
}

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
  if (settings.empty()) settings = dataDir + "/settings.json";
}
