#include "frontend/window/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {
Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
SDL_Color ToSdl(eng::Color c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}
}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {}
Painter::~Painter() = default;

void Painter::SetArea(int32_t width, int32_t height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

void Painter::Clear(eng::Color color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void Painter::FillPolygon(const std::vector<eng::Vector2>& points, const std::vector<eng::Vector2>& uvs,
                          SDL_Texture* texture, eng::Color color) {
  if (points.size() < 3 || color.a <= 0.f) return;
  const SDL_Color c = ToSdl(color);
  vertices_.clear();
  indices_.clear();
  for (size_t i = 0; i < points.size(); ++i) {
    SDL_Vertex v{};
    v.position = {points[i].x, static_cast<float>(height_) - points[i].y};
    v.color = c;
    if (i < uvs.size()) v.tex_coord = {uvs[i].x, uvs[i].y};
    vertices_.push_back(v);
  }
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
    indices_.push_back(0);
    indices_.push_back(i);
    indices_.push_back(i + 1);
  }
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void Painter::FillRect(const eng::Rect& rect, eng::Color color) {
  if (color.a <= 0.f) return;
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const SDL_FRect r{rect.x, static_cast<float>(height_) - rect.yMax(), rect.width, rect.height};
  SDL_RenderFillRectF(renderer_, &r);
}

void Painter::Blit(SDL_Texture* texture, eng::Vector2 at, int32_t width, int32_t height, eng::Color color) {
  if (texture == nullptr || color.a <= 0.f) return;
  const SDL_Color c = ToSdl(color);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  const SDL_FRect r{at.x, static_cast<float>(height_) - at.y - static_cast<float>(height), static_cast<float>(width),
                    static_cast<float>(height)};
  SDL_RenderCopyF(renderer_, texture, nullptr, &r);
}

void Painter::Clip(const std::optional<eng::Rect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Whole pixels that the rectangle covers at least half of, as the rasteriser decides coverage.
  const int x0 = static_cast<int>(std::lround(clip->x));
  const int x1 = static_cast<int>(std::lround(clip->xMax()));
  const int top = static_cast<int>(std::lround(static_cast<float>(height_) - clip->yMax()));
  const int bottom = static_cast<int>(std::lround(static_cast<float>(height_) - clip->y));
  const SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
  SDL_RenderSetClipRect(renderer_, &r);
}
