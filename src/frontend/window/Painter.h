#pragma once
// Draws into the design area of the window in the engine's screen coordinates (pixels from the area's
// lower-left corner): coloured and textured polygons, clipped to a rectangle.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  // The design area's size; points above it go off the top.
  void SetArea(int32_t width, int32_t height);
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }

  // The whole area in an opaque colour.
  void Clear(eng::Color color);
  // A polygon that a fan from its first point covers, with a texture coordinate per point (none for a
  // plain colour).
  void FillPolygon(const std::vector<eng::Vector2>& points, const std::vector<eng::Vector2>& uvs, SDL_Texture* texture,
                   eng::Color color);
  void FillRect(const eng::Rect& rect, eng::Color color);
  // A texture of its own pixel size with its lower-left corner at `at`, in `color` (alpha included).
  void Blit(SDL_Texture* texture, eng::Vector2 at, int32_t width, int32_t height, eng::Color color);
  // Nothing outside `clip` is drawn until the next call; none lifts the clip.
  void Clip(const std::optional<eng::Rect>& clip);

 private:
  // An upright rectangle of a texture, the part and mirroring its corners' coordinates give.
  void CopyRect(SDL_Texture* texture, const eng::Rect& rect, const std::vector<eng::Vector2>& uvs, eng::Color color);

  SDL_Renderer* renderer_;
  int32_t width_ = 1;
  int32_t height_ = 1;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};
