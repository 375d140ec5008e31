#pragma once
// What runs the engine's frame loop: between frames it says how many frames come next, and it sees
// each frame's start and end (a window takes its events before a frame and draws after it).
#include <cstdint>

namespace eng {

class FrameDriver {
 public:
  virtual ~FrameDriver() = default;
  // Frames to run before the next call; 0 or less ends the loop.
  virtual int64_t NextFrames() = 0;
  virtual void BeforeFrame() {}
  virtual void AfterFrame() {}
};

}  // namespace eng
