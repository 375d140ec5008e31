#pragma once
// Boots the game on the engine and runs it: N frames on the manual clock (--frames), a script on
// the manual clock (--script), or real time with commands from standard input (or, with a window,
// until the window closes).
#include <istream>
#include <memory>
#include <ostream>

#include "frontend/CommandLine.h"
#include "frontend/LineInput.h"
#include "frontend/LogFile.h"
#include "frontend/TextFrontEnd.h"
#include "frontend/WindowView.h"

namespace eng {
class Engine;
}

class GameRunner {
 public:
  // With a window, every frame takes its events first and is drawn after.
  GameRunner(CommandLine options, std::istream& in, std::ostream& out, WindowView* window = nullptr);
  ~GameRunner();

  // Returns the process exit code.
  int Run();

 private:
  bool Configure();
  // Reads the deployment's and the install's settings; false, with the reason logged, when the game
  // cannot run on them.
  bool LoadSettings();
  // False when the game cannot start: the message is written out.
  bool Boot();
  void Frame();
  // Frames until the queued input has been taken.
  void Settle();
  // One input line: parsed, carried out, the reply flushed. False once it asks to quit.
  bool Handle(const LineInput::Line& line);
  // False once the command asks to quit.
  bool Apply(const FrontEndCommand& command);
  int RunFrontEnd();
  int RunScripted(std::istream& commands);
  int RunFrames(int64_t frames);
  int RunInteractive();
  int RunWindow();

  CommandLine options_;
  std::istream& in_;
  std::ostream& out_;
  WindowView* window_;
  TextFrontEnd front_;
  LogFile logFile_;
  std::unique_ptr<eng::Engine> engine_;
  int64_t framesRun_ = 0;
  bool promptShown_ = false;
};
