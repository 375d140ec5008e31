#pragma once
// The text front end: after each frame it prints what changed on screen (scene, layer, open dialog,
// visible texts and interactable buttons with their paths), and it turns commands into engine input.
#include <ostream>
#include <string>

#include "frontend/FrontEndCommand.h"

class TextFrontEnd {
 public:
  explicit TextFrontEnd(std::ostream& out) : out_(out) {}

  // Prints the screen when it differs from what was printed last, and the end of the system set-up once.
  void AfterFrame();
  // The current screen as text.
  std::string Describe() const;
  // show, tap, back, type; wait and quit belong to the runner. False when the command failed (explained).
  // Taps and the back key are queued as input: the frames that follow carry them out.
  bool Execute(const FrontEndCommand& command);

 private:
  bool Tap(const std::string& path);
  bool Type(const std::string& path, const std::string& text);

  std::ostream& out_;
  std::string lastScreen_;
  bool setupDoneShown_ = false;
};
