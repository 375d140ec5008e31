/*
 * Runs the window from SDL start-up to shutdown. Open builds the video driver, window, renderer
 * and painter in that order, and the destructor takes them down in reverse. In each frame
 * PumpEvents passes input to the engine's queue and re-fits the picture, then Draw renders,
 * presents and feeds the speaker. `box_` ties the two halves together: Fit computes it, Handle
 * uses it to turn window positions into screen positions, and Render uses it to place the picture.
 */
#include "frontend/window/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "frontend/window/FramePainter.h"
#include "frontend/window/PngFile.h"
#include "services/Clipboard.h"

namespace {

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

bool IsBackKey(SDL_Keycode key) {
  return key == SDLK_ESCAPE || key == SDLK_AC_BACK;
}

}  // namespace

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() {
  // Open sets the sink right after it makes the painter, so the painter's presence tells whether
  // there is a sink to remove.
  if (painter_) Clipboard::SetSink(nullptr);
  // The painter was built on the renderer and the renderer on the window, so they go in this
  // order, with the video subsystem last.
  painter_.reset();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlWindow::Open(bool offscreen) {
  if (window_ != nullptr) return {};
  // Without a display (CI, a screenshot over ssh) the offscreen driver draws all the same.
  const bool chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
  // A driver named in SDL_VIDEODRIVER is left to SDL: a missing display then does not force the
  // offscreen one.
  if (offscreen || (!chosen && !HasDisplay())) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("no video: ") + SDL_GetError();
  videoStarted_ = true;
  // Asks which driver really started, since the hint is only a wish. The renderer and the window's
  // visibility depend on the answer.
  const bool software = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
  // The software renderer then draws straight into the window's memory, not through a GL texture
  // that the offscreen driver would emulate on the CPU as well.
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window_ = SDL_CreateWindow("Scalegrove", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth,
                             kDefaultHeight, SDL_WINDOW_RESIZABLE | (software ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN));
  if (window_ == nullptr) return std::string("no window: ") + SDL_GetError();
  if (!software) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  // Reached offscreen, and also on a desktop where no accelerated renderer could be made.
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) return std::string("no renderer: ") + SDL_GetError();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Atlas art is stretched over rectangles of any size: smoothed, not blocky.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  painter_ = std::make_unique<FramePainter>(renderer_);
  // Turns on the SDL_TEXTINPUT events that Handle passes on as typed text.
  SDL_StartTextInput();
  // Copied texts (the transfer's credentials) reach the desktop's clipboard.
  Clipboard::SetSink([](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
  Fit();
  return {};
}

void SdlWindow::Fit() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const Letterbox box = Letterbox::Fit(width, height);
  // Compares with the engine's screen as well as with the last box, so a resolution set elsewhere
  // is put back. When nothing changed the layouts are left alone, which keeps the call in every
  // frame cheap.
  const bool changed = !(box == box_) || eng::Screen::width() != box.width || eng::Screen::height() != box.height;
  box_ = box;
  if (!changed) return;
  eng::Screen::SetResolution(box_.width, box_.height);
  eng::Canvas::UpdateLayouts();
}

void SdlWindow::Resize(int32_t width, int32_t height) {
  SDL_SetWindowSize(window_, width, height);
  // Fits at once, so the new box does not wait for the next PumpEvents.
  Fit();
}

bool SdlWindow::PumpEvents() {
  if (window_ == nullptr) return false;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event);
  // The latest position only: a finger moves once per frame, and stale moves would trail behind.
  if (pendingMove_) {
    eng::InputQueue::TouchMoved(0, *pendingMove_);
    pendingMove_.reset();
  }
  // The screen size may have changed with the engine's own screen too: every frame re-fits.
  Fit();
  // Nothing sets `closed_` back, so after a quit event each later call returns false too.
  return !closed_;
}

void SdlWindow::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_MOUSEBUTTONDOWN:
      // The mouse plays a single finger, number 0: a second press is ignored until the first has
      // ended.
      if (event.button.button != SDL_BUTTON_LEFT || pressed_) break;
      pressed_ = true;
      pendingMove_.reset();
      eng::InputQueue::TouchBegan(
          0, box_.ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (pressed_)
        pendingMove_ = box_.ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !pressed_) break;
      pressed_ = false;
      // The end carries its own position, so a waiting move is dropped; PumpEvents would otherwise
      // send it after the touch had ended.
      pendingMove_.reset();
      eng::InputQueue::TouchEnded(
          0, box_.ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_KEYDOWN:
      // Holding a key makes SDL repeat the event; only the first one counts as a press.
      if (IsBackKey(event.key.keysym.sym) && event.key.repeat == 0) eng::InputQueue::KeyDown(eng::KeyCode::Escape);
      // Erases in the focused input field; otherwise nothing.
      if (event.key.keysym.sym == SDLK_BACKSPACE && event.key.repeat == 0)
        eng::InputQueue::KeyDown(eng::KeyCode::Backspace);
      // Ctrl+V types the clipboard's text into the focused input field, so a copied map link can be pasted.
      if (event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) != 0 && event.key.repeat == 0) {
        // SDL hands over a copy that must be released with SDL_free, even when the text is empty.
        if (char* clipboard = SDL_GetClipboardText()) {
          if (*clipboard != '\0') eng::InputQueue::Text(clipboard);
          SDL_free(clipboard);
        }
      }
      break;
    case SDL_KEYUP:
      if (IsBackKey(event.key.keysym.sym)) eng::InputQueue::KeyUp(eng::KeyCode::Escape);
      if (event.key.keysym.sym == SDLK_BACKSPACE) eng::InputQueue::KeyUp(eng::KeyCode::Backspace);
      break;
    case SDL_TEXTINPUT: eng::InputQueue::Text(event.text.text); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) eng::InputQueue::Focus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // A press cannot end outside the window's sight: it is cancelled.
        if (pressed_) eng::InputQueue::TouchCanceled(0);
        // The button's release may still arrive later; with this cleared it is ignored, so a
        // cancelled touch does not end a second time.
        pressed_ = false;
        eng::InputQueue::Focus(false);
      }
      // Sent for sizes set by the program as well as by the user.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Fit();
      break;
    default: break;
  }
}

void SdlWindow::Render() {
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // When the box covers the whole output there are no bars, and the clear is skipped.
  if (box_.width != width || box_.height != height) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the bars
  }
  const SDL_Rect area{box_.x, box_.y, box_.width, box_.height};
  // The viewport moves the origin to the box's corner and clips to it, so the painter can draw
  // from 0, 0 and cannot spill onto the bars.
  SDL_RenderSetViewport(renderer_, &area);
  painter_->Draw(box_.width, box_.height);
  SDL_RenderSetViewport(renderer_, nullptr);
}

void SdlWindow::StartSound() {
  if (speaker_.isOpen()) return;
  // A failure is only logged. The speaker stays closed, Play returns at once, and a later call
  // tries again.
  if (const std::string error = speaker_.Open(); !error.empty()) eng::Log::Warning("no sound: " + error);
}

void SdlWindow::Draw() {
  if (renderer_ == nullptr) return;
  Render();
  SDL_RenderPresent(renderer_);
  // The device uses up sound in real time, so the stretch to mix is measured by unscaled time.
  speaker_.Play(eng::Time::unscaledDeltaTime());
}

bool SdlWindow::Capture(std::vector<uint8_t>& rgba, int32_t& width, int32_t& height) {
  if (renderer_ == nullptr) return false;
  // Draws anew instead of reading what the last frame left, and queues no sound.
  Render();
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  // Must come before the present, after which the back buffer's content is undefined. On a
  // little-endian machine ABGR8888 lies in memory as the bytes R, G, B, A; rows follow each other
  // without padding, w * 4 bytes each.
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), w * 4) == 0;
  SDL_RenderPresent(renderer_);
  width = w;
  height = h;
  return read;
}

eng::Result<> SdlWindow::SavePicture(const std::string& path) {
  std::vector<uint8_t> rgba;
  int32_t width = 0;
  int32_t height = 0;
  if (!Capture(rgba, width, height))
    return eng::Failure{std::string("cannot read the window's pixels: ") + SDL_GetError()};
  return PngFile::Write(path, width, height, rgba);
}
