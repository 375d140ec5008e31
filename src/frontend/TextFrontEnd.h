#pragma once
// The text front end: after each frame it prints what changed on screen (scene, layer, open dialog,
// visible texts and interactable buttons with their paths), and it turns commands into engine input.
#include <functional>
#include <ostream>
#include <string>

#include "frontend/FrontEndCommand.h"

namespace eng {
class GameObject;
}

class TextFrontEnd {
 public:
  explicit TextFrontEnd(std::ostream& out) : out_(out) {}

  // Prints the screen when it differs from what was printed last, and the end of the system set-up once.
  // True when it printed.
  bool AfterFrame();
  // The current screen as text.
  std::string Describe() const;
  // show, tap, back, type, open, battle, help; wait and quit belong to the runner. False when the command failed
  // (explained). Taps, keys and typed text go into the input queue: the runner runs frames until the
  // queue is taken, then calls Continue() while the command has a next step (typing follows its tap).
  bool Execute(const FrontEndCommand& command);
  bool HasNextStep() const { return static_cast<bool>(next_); }
  // The command's next step; false when it failed (explained).
  bool Continue();

 private:
  // Empty when a tap can reach the node; else why not.
  static std::string WhyNotTappable(const eng::GameObject* go, const std::string& path);
  bool Tap(const std::string& path);
  // A world node: at its touch target's centre on the screen.
  bool TapWorld(const eng::GameObject& go, const std::string& path);
  // With `replace`, the field's text is erased first, as a person selecting it all would.
  bool Type(const std::string& path, const std::string& text, bool replace);

  std::ostream& out_;
  std::function<bool()> next_;
  std::string lastScreen_;
  bool setupDoneShown_ = false;
};
