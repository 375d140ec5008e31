/*
 * Turns the enabled canvases into a sorted list of passes and walks the object tree of each,
 * carrying alpha and clip down by value so that one branch cannot affect its siblings. A nested
 * canvas with a pass of its own is left out of the walk around it, so it is drawn once, at its own
 * place in the order. World corners are used directly as screen pixels, y up. The scratch vectors
 * and the last clip live in the object and are reused from one graphic to the next.
 */
#include "frontend/window/CanvasPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/window/FillShape.h"
#include "frontend/window/Painter.h"
#include "frontend/window/SpritePainter.h"
#include "frontend/window/TextPainter.h"
#include "frontend/window/TextureCache.h"

namespace {

// A nested canvas without its own sorting gets no pass; the walk of the canvas around it draws it
// in tree order.
bool DrawnAsPass(const eng::Canvas& canvas) {
  return canvas.isActiveAndEnabled() && canvas.renderMode != eng::RenderMode::WorldSpace &&
         (canvas.isRootCanvas() || canvas.overrideSorting);
}

// The upright box around the four corners, so a turned rectangle gives its bounds, larger than
// itself. None without a RectTransform, and then the node draws nothing but its children are still
// walked.
std::optional<eng::Rect> ScreenRect(const eng::GameObject& go) {
  const auto* rt = dynamic_cast<const eng::RectTransform*>(go.transform());
  if (rt == nullptr) return std::nullopt;
  eng::Vector3 c[4];
  rt->GetWorldCorners(c);
  const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
  const float x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
  const float y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  return eng::Rect{x0, y0, x1 - x0, y1 - y0};
}

// A rectangle turned on the screen: its lower-left corner and its two edges from there, when it is turned.
struct Turned {
  eng::Vector2 corner, across, up;
};

// Corners run lower-left, upper-left, upper-right, lower-right. With the left edge vertical and
// the lower edge level to within a hundredth of a pixel there is no turn to report, and the caller
// takes the plain rectangle path.
std::optional<Turned> TurnedRect(const eng::GameObject& go) {
  const auto* rt = dynamic_cast<const eng::RectTransform*>(go.transform());
  if (rt == nullptr) return std::nullopt;
  eng::Vector3 c[4];
  rt->GetWorldCorners(c);
  constexpr float kUpright = 0.01f;
  if (std::fabs(c[0].x - c[1].x) < kUpright && std::fabs(c[0].y - c[3].y) < kUpright) return std::nullopt;
  return Turned{{c[0].x, c[0].y}, {c[3].x - c[0].x, c[3].y - c[0].y}, {c[1].x - c[0].x, c[1].y - c[0].y}};
}

// Rectangles that do not meet give size zero, never a negative one: spans 0..10 and 20..30 give x
// 20, width 0.
eng::Rect Intersect(const eng::Rect& a, const eng::Rect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax());
  const float y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Under half a pixel either way counts as nothing to draw.
bool Empty(const eng::Rect& r) {
  return r.width < 0.5f || r.height < 0.5f;
}

eng::Color Times(eng::Color c, float alpha) {
  return {c.r, c.g, c.b, c.a * alpha};
}

}  // namespace

void CanvasPainter::Draw() {
  passes_.clear();
  for (eng::Canvas* canvas : eng::Canvas::enabledCanvases()) {
    if (DrawnAsPass(*canvas)) passes_.push_back({canvas, passes_.size()});
  }
  // Equal orders keep the enabling order (no stable sort: its buffer would be allocated every frame).
  std::sort(passes_.begin(), passes_.end(), [](const Pass& a, const Pass& b) {
    const int32_t x = a.canvas->effectiveSortingOrder();
    const int32_t y = b.canvas->effectiveSortingOrder();
    return x != y ? x < y : a.enableOrder < b.enableOrder;
  });
  // Each pass starts without a clip, so masks above a nested pass do not cut it. The alpha of the
  // groups above it has to be fetched here, because Walk only multiplies in groups from the pass's
  // root down.
  for (const Pass& pass : passes_) {
    eng::Canvas* canvas = pass.canvas;
    const eng::GameObject& go = *canvas->gameObject();
    const eng::Transform* parent = go.transform()->parent();
    scale_ = canvas->rootCanvas()->scaleFactor();
    const float alpha = parent != nullptr ? eng::CanvasGroup::EffectiveAlpha(parent->gameObject()) : 1.f;
    Walk(go, alpha, std::nullopt, true);
  }
  // The renderer keeps its clip between frames; left set, it would cut the world, which is drawn
  // first in the next one.
  SetClip(std::nullopt);
}

// Draws a node before its children, so the children lie over it. An inactive node, or one whose
// alpha has reached zero, ends its whole branch.
void CanvasPainter::Walk(const eng::GameObject& go, float alpha, std::optional<eng::Rect> clip, bool passRoot) {
  if (!go.activeSelf()) return;
  // Draw handles such a canvas as a separate pass. The pass's own root must be exempt, or it would
  // skip itself and draw nothing.
  if (!passRoot) {
    if (const auto* nested = go.GetComponent<eng::Canvas>(); nested != nullptr && DrawnAsPass(*nested)) return;
  }
  // Under a parent alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 when it ignores its parents.
  if (const auto* group = go.GetComponent<eng::CanvasGroup>(); group != nullptr && group->isActiveAndEnabled()) {
    alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
  }
  if (alpha <= 0.f) return;
  const std::optional<eng::Rect> rect = ScreenRect(go);
  // Nested masks only ever narrow the clip, and an empty result ends the branch. The mask applies
  // to the node's own graphic as well as to its children.
  if (const auto* mask = go.GetComponent<eng::RectMask2D>(); mask != nullptr && mask->isActiveAndEnabled() && rect) {
    clip = clip ? Intersect(*clip, *rect) : *rect;
    if (Empty(*clip)) return;
  }
  // The graphic's own alpha fades only this graphic; the children get the group alpha alone.
  if (const auto* graphic = go.GetComponent<eng::Graphic>();
      graphic != nullptr && rect && graphic->isActiveAndEnabled()) {
    DrawGraphic(*graphic, *rect, alpha * graphic->GetAlpha(), clip);
  }
  const eng::Transform* t = go.transform();
  for (int i = 0; i < t->childCount(); ++i) Walk(*t->GetChild(i)->gameObject(), alpha, clip, false);
}

// Skips the renderer call when nothing changes. This holds only while clip_ matches the renderer's
// real clip, so clips in this class must go through here and not straight to painter_.
void CanvasPainter::SetClip(const std::optional<eng::Rect>& clip) {
  if (clip == clip_) return;
  clip_ = clip;
  painter_.Clip(clip);
}

void CanvasPainter::DrawGraphic(const eng::Graphic& graphic, const eng::Rect& rect, float alpha,
                                const std::optional<eng::Rect>& clip) {
  const eng::Color color = Times(graphic.color(), alpha);
  if (color.a <= 0.f) return;
  if (const auto* text = dynamic_cast<const eng::Text*>(&graphic)) {
    if (text->text().empty()) return;
    // Inside its own rectangle too: a long text does not spill over its neighbours.
    const eng::Rect bounds = clip ? Intersect(*clip, rect) : rect;
    if (Empty(bounds)) return;
    // The alignment counts row by row from the top left: 5 is row 1, column 2, the middle of the
    // right side.
    const auto anchor = static_cast<int32_t>(text->alignment);
    const int32_t column = anchor % 3;
    const int32_t row = anchor / 3;
    // Font sizes are in reference pixels, so the glyphs are made at their final screen size and
    // not stretched afterwards.
    const auto pixels = static_cast<int32_t>(std::lround(static_cast<float>(text->fontSize) * scale_));
    const TextPainter::Block block =
        texts_.Get(text, text->text(), pixels, graphic.color(), static_cast<int32_t>(std::floor(rect.width)),
                   static_cast<TextPainter::LineAlign>(column), text->maxVisibleCharacters);
    if (block.texture == nullptr) return;
    const auto w = static_cast<float>(block.width);
    const auto h = static_cast<float>(block.height);
    // Column 0, 1 or 2 takes none, half or all of the spare width: a block of 80 in a rectangle of
    // 200 starts at 0, 60 or 120. Rows count from the top while y runs up, so row 0 hangs from
    // yMax.
    const float x = rect.x + (rect.width - w) * static_cast<float>(column) / 2.f;
    const float y = row == 0 ? rect.yMax() - h : row == 1 ? rect.y + (rect.height - h) / 2.f : rect.y;
    SetClip(bounds);
    // Whole pixels keep the block's texels on the screen's pixels; a fractional place would blur
    // or distort the letters.
    painter_.Blit(block.texture, {std::round(x), std::round(y)}, block.width, block.height, color);
    return;
  }
  // Texts set a tighter clip of their own, so the inherited one must be put back before other
  // graphics draw.
  SetClip(clip);
  if (const auto* image = dynamic_cast<const eng::Image*>(&graphic)) {
    // A sprite with slice borders is a plate or a frame: its rim keeps its width on any panel.
    if (const eng::Sprite* sprite = image->sprite();
        sprite != nullptr && sprite->border.any() && image->type != eng::Image::Type::Filled) {
      sprites_.DrawSliced(*sprite, rect, scale_, color);
      return;
    }
    // shape_ is in the unit square; the sprite painter gets it together with either the turned
    // edges or the upright rectangle to place it in.
    FillShape::Build(*image, shape_);
    if (const std::optional<Turned> turned = TurnedRect(*image->gameObject())) {
      sprites_.DrawTurned(image->sprite(), turned->corner, turned->across, turned->up, shape_, color);
      return;
    }
    sprites_.Draw(image->sprite(), rect, shape_, false, false, color);
    return;
  }
  if (const auto* raw = dynamic_cast<const eng::RawImage*>(&graphic)) {
    // Unit corners from the lower left by way of the upper left, the order in which FillPolygon
    // recognises an upright rectangle.
    shape_ = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const TextureCache::Picture picture =
        textures_.Get(dynamic_cast<const eng::Texture2D*>(raw->texture), eng::AssetStore::instance().root());
    // Without a texture this stays empty and the rectangle is filled with the plain colour.
    uvs_.clear();
    for (eng::Vector2& p : shape_) {
      if (picture.texture != nullptr) {
        // The UV rectangle counts up from the bottom and texture rows count down from the top,
        // hence 1 - v: the lower-left corner of a full rectangle gets v = 1. This must come before
        // p is overwritten with its screen position below.
        uvs_.push_back({raw->uvRect.x + p.x * raw->uvRect.width, 1.f - (raw->uvRect.y + p.y * raw->uvRect.height)});
      }
      p = {rect.x + p.x * rect.width, rect.y + p.y * rect.height};
    }
    painter_.FillPolygon(shape_, uvs_, picture.texture, color);
  }
}
