#pragma once
// What the runner needs of a window: the window's events fed to the engine's input queue, and the
// engine's models drawn after each frame. The window itself lives in frontend/window, outside the game
// library, so that only the executable links the platform libraries.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Result.h"

class WindowView {
 public:
  virtual ~WindowView() = default;
  // Empty when the window is open; else why it is not.
  virtual std::string Open() = 0;
  // Takes the window's events into the input queue; false once the window has been closed.
  virtual bool PumpEvents() = 0;
  // Makes the audio model heard from now on (a window on the real clock); without an audio device the
  // window stays silent and logs why, once.
  virtual void StartSound() = 0;
  virtual void Draw() = 0;
  // Draws the current frame and writes it as a PNG.
  virtual eng::Result<> SavePicture(const std::string& path) = 0;
  // Draws the current frame and reads it back: rows top first, RGBA.
  virtual bool Capture(std::vector<uint8_t>& rgba, int32_t& width, int32_t& height) = 0;
};
