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
  // A fill, not the renderer's clear, which would colour the letterbox bars too.
  color.a = 1.f;
  FillRect({0.f, 0.f, static_cast<float>(width_), static_cast<float>(height_)}, color);
}

void Painter::FillPolygon(const std::vector<eng::Vector2>& points, const std::vector<eng::Vector2>& uvs,
                          SDL_Texture* texture, eng::Color color) {
  if (points.size() < 3 || color.a <= 0.f) return;
  // Upright rectangles (nearly every image) take the renderer's rectangle paths, many times faster
  // than triangles in the software renderer.
  if (points.size() == 4 && points[0].x == points[1].x && points[1].y == points[2].y && points[2].x == points[3].x &&
      points[3].y == points[0].y && (texture == nullptr || uvs.size() == 4)) {
    const eng::Rect rect{std::min(points[0].x, points[2].x), std::min(points[0].y, points[1].y),
                         std::fabs(points[2].x - points[0].x), std::fabs(points[1].y - points[0].y)};
    if (texture == nullptr) {
      FillRect(rect, color);
      return;
    }
    CopyRect(texture, rect, uvs, color);
    return;
  }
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
  const int count = static_cast<int>(points.size());
  if (texture != nullptr && count == 4 && uvs.size() == 4) {
    // A turned picture is a fan round its centre: the software renderer copies a right-angled triangle whose
    // edges lie along the axes as a plain rectangle, which draws a picture turned a quarter mirrored across
    // its diagonal. (Other shapes, such as a filled disc's pie, fan out from their first point.)
    SDL_Vertex centre{};
    centre.color = c;
    for (const SDL_Vertex& v : vertices_) {
      centre.position.x += v.position.x / static_cast<float>(count);
      centre.position.y += v.position.y / static_cast<float>(count);
      centre.tex_coord.x += v.tex_coord.x / static_cast<float>(count);
      centre.tex_coord.y += v.tex_coord.y / static_cast<float>(count);
    }
    vertices_.push_back(centre);
    for (int i = 0; i < count; ++i) {
      indices_.push_back(count);
      indices_.push_back(i);
      indices_.push_back((i + 1) % count);
    }
  } else {
    for (int i = 1; i + 1 < count; ++i) {
      indices_.push_back(0);
      indices_.push_back(i);
      indices_.push_back(i + 1);
    }
  }
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void Painter::FillRect(const eng::Rect& rect, eng::Color color) {
  if (color.a <= 0.f) return;
  const SDL_Color c = ToSdl(color);
  // An opaque fill needs no blending: a plain fill is several times faster in the software renderer.
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const SDL_FRect r{rect.x, static_cast<float>(height_) - rect.yMax(), rect.width, rect.height};
  SDL_RenderFillRectF(renderer_, &r);
}

void Painter::CopyRect(SDL_Texture* texture, const eng::Rect& rect, const std::vector<eng::Vector2>& uvs,
                       eng::Color color) {
  int w = 0;
  int h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  // uvs follow the rectangle's corners: lower-left, upper-left, upper-right, lower-right.
  const float u0 = uvs[0].x;
  const float u1 = uvs[2].x;
  const float vTop = uvs[1].y;
  const float vBottom = uvs[0].y;
  const auto fw = static_cast<float>(w);
  const auto fh = static_cast<float>(h);
  const int x0 = static_cast<int>(std::lround(std::min(u0, u1) * fw));
  const int x1 = static_cast<int>(std::lround(std::max(u0, u1) * fw));
  const int y0 = static_cast<int>(std::lround(std::min(vTop, vBottom) * fh));
  const int y1 = static_cast<int>(std::lround(std::max(vTop, vBottom) * fh));
  const SDL_Rect src{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
  const int flip = (u0 > u1 ? SDL_FLIP_HORIZONTAL : 0) | (vTop > vBottom ? SDL_FLIP_VERTICAL : 0);
  const SDL_Color c = ToSdl(color);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  const SDL_FRect dst{rect.x, static_cast<float>(height_) - rect.yMax(), rect.width, rect.height};
  SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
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
