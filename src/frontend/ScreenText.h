#pragma once
// The screen as text: the current scene and layer, the open dialog, the shared windows (navigator
// message, toast, header, footer, item and medal dialogs), each visible text and each interactable
// button with the path `tap` takes.
#include <string>

class ScreenText {
 public:
  static std::string Describe();
  // The loaded scenes and their trees of active objects; the audio channels only with `all`.
  static std::string DescribeTree(bool all);
};
