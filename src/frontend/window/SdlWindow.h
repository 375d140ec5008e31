#pragma once
// The window front end on SDL2: opens a window (SDL's offscreen driver and software renderer where
// there is no display), turns mouse, keys, typed text, focus and closing into input-queue events, and
// draws the engine's models into the 16:9 design area, letterboxed in the window as it is resized;
// once started, plays the audio model's sound.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "frontend/WindowView.h"
#include "frontend/window/Letterbox.h"
#include "frontend/window/SdlSpeaker.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
class FramePainter;

class SdlWindow final : public WindowView {
 public:
  static constexpr int32_t kDefaultWidth = 960;
  static constexpr int32_t kDefaultHeight = 540;

  SdlWindow();
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // `offscreen` draws without a display even where there is one (tests, benchmarks).
  std::string Open() override { return Open(false); }
  std::string Open(bool offscreen);
  bool PumpEvents() override;
  void StartSound() override;
  // Draws the frame and queues its sound.
  void Draw() override;
  eng::Result<> SavePicture(const std::string& path) override;

  // Draws the current frame and reads it back: the window's pixels, rows top first, RGBA.
  bool Capture(std::vector<uint8_t>& rgba, int32_t& width, int32_t& height) override;
  // Resizes the window as its user would.
  void Resize(int32_t width, int32_t height);
  const Letterbox& letterbox() const { return box_; }
  const FramePainter& painter() const { return *painter_; }

 private:
  void Handle(const SDL_Event& event);
  void Fit();
  void Render();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FramePainter> painter_;
  Letterbox box_;
  SdlSpeaker speaker_;
  bool pressed_ = false;
  std::optional<eng::Vector2> pendingMove_;
  bool closed_ = false;
  bool videoStarted_ = false;
};
