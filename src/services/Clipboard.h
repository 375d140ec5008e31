#pragma once
// The system clipboard the game copies texts to. It keeps the last text; a front end with a desktop
// clipboard installs a sink that hands each text on.
#include <functional>
#include <string>

class Clipboard {
 public:
  using Sink = std::function<void(const std::string& text)>;

  static void SetText(const std::string& text);
  static const std::string& text();
  // None: the text is only kept.
  static void SetSink(Sink sink);
};
