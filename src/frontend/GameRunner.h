#pragma once
// Boots the game on the engine and drives the engine's frame loop: a script on the manual clock
// (--script), then N frames in all (--frames), or real time with commands from standard input (or,
// with a window, until the window closes).
#include <cstdint>
#include <fstream>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>

#include "engine/core/FrameDriver.h"
#include "frontend/CommandLine.h"
#include "frontend/LineInput.h"
#include "frontend/LogFile.h"
#include "frontend/TextFrontEnd.h"
#include "frontend/WindowView.h"

namespace eng {
class Engine;
namespace sys {
class WallClock;
}
}  // namespace eng

class GameRunner final : private eng::FrameDriver {
 public:
  // With a window, every frame takes its events first and is drawn after.
  GameRunner(CommandLine options, std::istream& in, std::ostream& out, WindowView* window = nullptr);
  ~GameRunner() override;

  // Returns the process exit code.
  int Run();
  // The script's lines from `script` instead of the --script file: a player that writes them while the
  // game runs. Before Run().
  void UseScript(std::istream& script) { scriptStream_ = &script; }

 private:
  // Where the run is: the script's lines, the frames after it, the standard input's lines, the
  // window's frames, or the end.
  enum class Stage { Script, Frames, Interactive, Window, Done };
  static constexpr int64_t kQuit = -1;

  bool Configure();
  // Reads the deployment's and the install's settings; false, with the reason logged, when the game
  // cannot run on them.
  bool LoadSettings();
  // False when the game cannot start: the message is written out.
  bool Boot();
  // Between frames, for the engine's loop: queued input is taken first (a press and its release land
  // in separate frames), then the command's next step, then the next command.
  int64_t NextFrames() override;
  void BeforeFrame() override;
  void AfterFrame() override;
  // The frames the stage asks for next; 0 to go on to the next stage or the end.
  int64_t StageFrames();
  // One input line: parsed, carried out, the reply flushed. The frames it asks for, or kQuit.
  int64_t Handle(const LineInput::Line& line);
  int64_t Apply(const FrontEndCommand& command);
  // Sets up the front end and the engine; the exit code when the run cannot start.
  std::optional<int> Start();

  CommandLine options_;
  std::istream& in_;
  std::ostream& out_;
  WindowView* window_;
  TextFrontEnd front_;
  LogFile logFile_;
  std::unique_ptr<eng::Engine> engine_;
  std::shared_ptr<const eng::sys::WallClock> clock_;  // --clock's, installed while the runner lives
  std::ifstream script_;
  std::istream* scriptStream_ = nullptr;
  std::unique_ptr<LineInput> lines_;
  Stage stage_ = Stage::Done;
  bool terminal_ = false;
  int64_t framesRun_ = 0;
  bool promptShown_ = false;
};
