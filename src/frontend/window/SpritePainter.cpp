/*
 * Turns sprites into textured polygons for the painter. The three draw methods share one path: map
 * the shape to screen points, ask the texture cache for the sprite's page, then compute texture
 * coordinates, or fill with a tile colour when the page is missing. Draw handles upright
 * rectangles and also labels the tile, DrawTurned handles rotated ones, and DrawSliced cuts the
 * picture into up to nine cells. `points_` and `uvs_` are scratch space refilled for each polygon,
 * and empty `uvs_` go with a plain fill.
 */
#include "frontend/window/SpritePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "frontend/window/Painter.h"
#include "frontend/window/TextPainter.h"
#include "frontend/window/TextureCache.h"

namespace {
constexpr int32_t kLabelPixels = 14;

// A soft hue from the name: HSV with fixed saturation and value.
eng::Color Hue(uint32_t hash) {
  // The hue is split into six sectors of 60 degrees. For a remainder of 90, h is 1.5, c is 0.3825,
  // x is half of that and m is 0.4675, which gives about 0.66, 0.85, 0.47: a yellowish green.
  const float h = static_cast<float>(hash % 360u) / 60.f;
  const float s = 0.45f;
  const float v = 0.85f;
  const float c = v * s;
  const float x = c * (1.f - std::fabs(std::fmod(h, 2.f) - 1.f));
  const float m = v - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  return {r + m, g + m, b + m, 1.f};
}
}  // namespace

namespace {
// How much of both borders along one side fits: all of them, or a share that leaves no centre.
float BorderFit(float side, float first, float second) {
  // Borders of 20 and 20 on a side of 30 give 0.75, so each shrinks to 15 and they meet in the
  // middle. The division is reached only when the sum is larger than the side.
  return first + second > side ? side / (first + second) : 1.f;
}

// The tile drawn where a sprite's page is missing, tinted by `color`; without a sprite, `color` alone.
eng::Color MissingTile(const eng::Sprite* sprite, eng::Color color) {
  const eng::Color tile = sprite != nullptr ? SpritePainter::PlaceholderColor(sprite->name()) : eng::Color::white();
  // The tint multiplies the tile's colour as it would a texture's, and alpha comes from `color`
  // alone, so fades work on placeholders too.
  return {tile.r * color.r, tile.g * color.g, tile.b * color.b, color.a};
}
}  // namespace

eng::Color SpritePainter::PlaceholderColor(const std::string& name) {
  uint32_t hash = 2166136261u;  // FNV-1a
  // Bytes are taken as unsigned: a signed char above 127 would be sign-extended and give another
  // colour on some machines. The product wraps at 32 bits, as the hash expects.
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return Hue(hash);
}

void SpritePainter::Draw(const eng::Sprite* sprite, const eng::Rect& rect, const std::vector<eng::Vector2>& shape,
                         bool flipX, bool flipY, eng::Color color) {
  // Fewer than three points enclose no area.
  if (shape.size() < 3 || color.a <= 0.f) return;
  points_.clear();
  for (const eng::Vector2& p : shape) points_.push_back({rect.x + p.x * rect.width, rect.y + p.y * rect.height});
  uvs_.clear();
  if (sprite == nullptr) {
    painter_.FillPolygon(points_, uvs_, nullptr, color);
    return;
  }
  const TextureCache::Picture picture = textures_.Get(sprite->texture.get(), eng::AssetStore::instance().root());
  if (picture.texture != nullptr) {
    const auto w = static_cast<float>(picture.width);
    const auto h = static_cast<float>(picture.height);
    const float u0 = sprite->rect.x / w;
    const float u1 = sprite->rect.xMax() / w;
    // Sprite rectangles count from the page's bottom; texture rows from its top.
    const float vBottom = 1.f - sprite->rect.y / h;
    // On a page 100 high, a sprite at y 20 with height 30 has its bottom at 0.8 and its top at
    // 0.5.
    const float vTop = 1.f - sprite->rect.yMax() / h;
    for (const eng::Vector2& p : shape) {
      // Only the texture coordinates are mirrored. The points stay where they are, so a partly
      // covered shape keeps its outline while the picture inside it flips.
      const float s = flipX ? 1.f - p.x : p.x;
      const float t = flipY ? 1.f - p.y : p.y;
      uvs_.push_back({u0 + s * (u1 - u0), vBottom + t * (vTop - vBottom)});
    }
    painter_.FillPolygon(points_, uvs_, picture.texture, color);
    return;
  }
  painter_.FillPolygon(points_, uvs_, nullptr, MissingTile(sprite, color));
  // One line, shown only where it fits: a sprite drawn at several sizes keeps one label.
  const TextPainter::Block label =
      texts_.Get(sprite, sprite->name(), kLabelPixels, eng::Color::black(), 0, TextPainter::LineAlign::Center);
  // A null texture means the text painter could not draw the name; the tile then stays without a
  // label.
  if (label.texture == nullptr || static_cast<float>(label.height) > rect.height ||
      static_cast<float>(label.width) > rect.width) {
    return;
  }
  // The label's texture already holds its black letters, so the white tint leaves them as they are
  // and only the alpha fades them with the tile.
  painter_.Blit(label.texture,
                {rect.center().x - static_cast<float>(label.width) / 2.f,
                 rect.center().y - static_cast<float>(label.height) / 2.f},
                label.width, label.height, {1.f, 1.f, 1.f, color.a});
}

void SpritePainter::DrawTurned(const eng::Sprite* sprite, eng::Vector2 corner, eng::Vector2 across, eng::Vector2 up,
                               const std::vector<eng::Vector2>& shape, eng::Color color) {
  if (shape.size() < 3 || color.a <= 0.f) return;
  points_.clear();
  for (const eng::Vector2& p : shape) {
    // Walks from the corner along both edges: the shape's point (1, 0) lands on the lower-right
    // corner and (0.5, 0.5) on the centre, whatever the angle.
    points_.push_back({corner.x + p.x * across.x + p.y * up.x, corner.y + p.x * across.y + p.y * up.y});
  }
  uvs_.clear();
  const TextureCache::Picture picture = sprite != nullptr
                                            ? textures_.Get(sprite->texture.get(), eng::AssetStore::instance().root())
                                            : TextureCache::Picture{};
  // A missing sprite and a missing page both end here; MissingTile tells them apart. No label is
  // drawn on a turned tile.
  if (picture.texture == nullptr) {
    painter_.FillPolygon(points_, uvs_, nullptr, MissingTile(sprite, color));
    return;
  }
  const auto w = static_cast<float>(picture.width);
  const auto h = static_cast<float>(picture.height);
  for (const eng::Vector2& p : shape) {
    // Sprite rectangles count from the page's bottom; texture rows from its top.
    uvs_.push_back(
        {(sprite->rect.x + p.x * sprite->rect.width) / w, 1.f - (sprite->rect.y + p.y * sprite->rect.height) / h});
  }
  painter_.FillPolygon(points_, uvs_, picture.texture, color);
}

void SpritePainter::DrawSliced(const eng::Sprite& sprite, const eng::Rect& rect, float scale, eng::Color color) {
  const TextureCache::Picture picture = textures_.Get(sprite.texture.get(), eng::AssetStore::instance().root());
  if (picture.texture == nullptr || color.a <= 0.f) {
    // Draw is given the whole unit square; it paints the labelled tile, or nothing at all when the
    // colour is fully transparent.
    Draw(&sprite, rect, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, false, false, color);
    return;
  }
  const eng::SpriteBorder& b = sprite.border;
  // Each axis shrinks on its own, so a low, wide rectangle squeezes only its top and bottom
  // borders.
  const float fitX = BorderFit(rect.width, b.left * scale, b.right * scale);
  const float fitY = BorderFit(rect.height, b.bottom * scale, b.top * scale);
  // On whole pixels: cells that meet between two pixels would each leave that pixel uncovered.
  const std::array<float, 4> xs = {std::round(rect.x), std::round(rect.x + b.left * scale * fitX),
                                   std::round(rect.xMax() - b.right * scale * fitX), std::round(rect.xMax())};
  // Neighbouring cells share these values, so their edges meet exactly. With y 10, height 100,
  // borders of 8 and scale 2, the rows are cut at 10, 26, 94 and 110.
  const std::array<float, 4> ys = {std::round(rect.y), std::round(rect.y + b.bottom * scale * fitY),
                                   std::round(rect.yMax() - b.top * scale * fitY), std::round(rect.yMax())};
  const auto w = static_cast<float>(picture.width);
  const auto h = static_cast<float>(picture.height);
  const eng::Rect& r = sprite.rect;
  // Cut at the full border widths, without `scale` or the fit: borders that shrink on screen still
  // show all of their art, squeezed.
  const std::array<float, 4> us = {r.x / w, (r.x + b.left) / w, (r.xMax() - b.right) / w, r.xMax() / w};
  // Sprite rectangles count from the page's bottom; texture rows from its top.
  const std::array<float, 4> vs = {1.f - r.y / h, 1.f - (r.y + b.bottom) / h, 1.f - (r.yMax() - b.top) / h,
                                   1.f - r.yMax() / h};
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      // A border of zero width gives an empty column, and borders that fill the rectangle leave no
      // centre; such cells are skipped.
      if (xs[column + 1] - xs[column] <= 0.f || ys[row + 1] - ys[row] <= 0.f) continue;
      points_ = {
          {xs[column], ys[row]}, {xs[column], ys[row + 1]}, {xs[column + 1], ys[row + 1]}, {xs[column + 1], ys[row]}};
      // Listed in the same corner order as `points_`, since the two are matched by index.
      uvs_ = {
          {us[column], vs[row]}, {us[column], vs[row + 1]}, {us[column + 1], vs[row + 1]}, {us[column + 1], vs[row]}};
      painter_.FillPolygon(points_, uvs_, picture.texture, color);
    }
  }
}
