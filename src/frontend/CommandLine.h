#pragma once
// The executable's options.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/sys/DateTime.h"
#include "foundation/SceneName.h"

struct CommandLine {
  bool headless = false;
  bool window = false;   // draw in a window (offscreen without a display); --screenshot implies it
  bool verbose = false;  // show the info lines too, not only warnings and errors
  std::string assets = "assets";
  std::string dataDir;              // default: $XDG_DATA_HOME/scalegrove (or ~/.local/share/scalegrove)
  std::string settings;             // default: <dataDir>/settings.json
  std::optional<std::string> lang;  // "JP" or "EN"
  std::optional<std::string> openUrl;
  std::optional<int64_t> frames;  // run this many frames on the manual clock, then exit
  std::optional<std::string> script;
  std::optional<uint32_t> seed;
  // The wall clock starts here and moves with the frames instead of reading the machine's clock.
  std::optional<eng::sys::DateTime> clock;
  std::optional<std::string> screenshot;  // PNG of the window after the last of --frames
  // After the system set-up, this scene instead of staying in Boot.
  std::optional<SceneName> scene;
  bool help = false;

  // Parses argv; a bad option fails with the reason.
  static eng::Result<CommandLine> Parse(const std::vector<std::string>& args);
  static const char* Usage();
  // Fills dataDir and settings from the environment when not given.
  void ApplyDefaults();
};
