/*
 * Produces an RGB picture of the screen, three bytes per pixel with the top row first. Capture
 * prefers an installed source and falls back to Raster, which clears to the main camera's
 * background and then walks the canvases in sorting order, painting images as flat, alpha-blended
 * rectangles. Alpha, clip rectangle and pass boundaries travel down the object tree as arguments
 * of Walk. Resize works on any finished picture and is independent of the rest.
 */
#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
// The box around all four corners, so a rotated element counts with its full bounds. Empty when
// the object has no RectTransform; such an object paints nothing, but its children are still
// walked.
std::optional<Rect> ScreenRect(const GameObject& go) {
  const auto* rt = dynamic_cast<const RectTransform*>(go.transform());
  if (rt == nullptr) return std::nullopt;
  Vector3 c[4];
  rt->GetWorldCorners(c);
  const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
  const float x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
  const float y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

// Sizes are cut off at zero: spans 0..10 and 20..30 give x0 = 20 and width 0, which Fill turns
// into no pixels.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  return {x0, y0, std::max(0.f, std::min(a.xMax(), b.xMax()) - x0), std::max(0.f, std::min(a.yMax(), b.yMax()) - y0)};
}

// Raster uses this to pick the canvases it starts from and Walk to skip them when nested. Both
// must use the same test, or a canvas would be painted twice or not at all.
bool DrawnAsPass(const Canvas& canvas) {
  return canvas.isActiveAndEnabled() && canvas.renderMode != RenderMode::WorldSpace &&
         (canvas.isRootCanvas() || canvas.overrideSorting);
}

// The part a filled image covers: linear fills shrink from their origin; a radial fill is all or nothing.
std::optional<Rect> Filled(const Image& image, Rect r) {
  if (image.type != Image::Type::Filled) return r;
  const float f = std::clamp(image.fillAmount(), 0.f, 1.f);
  if (f <= 0.f) return std::nullopt;
  if (image.fillMethod == Image::FillMethod::Horizontal) {
    // Origin 1 keeps the far edge fixed: width 200 at fill 0.25 moves x by 150 and leaves a width
    // of 50.
    if (image.fillOrigin == 1) r.x += r.width * (1.f - f);
    r.width *= f;
  } else if (image.fillMethod == Image::FillMethod::Vertical) {
    if (image.fillOrigin == 1) r.y += r.height * (1.f - f);
    r.height *= f;
  }
  return r;
}

// Clamps before scaling, so the result fits a byte: 0.5 becomes 127.5 and rounds to 128.
uint8_t Channel(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

class Rasterizer {
 public:
  explicit Rasterizer(ScreenCapture::Picture& picture) : p_(picture) {}

  void Clear(Color c) {
    for (size_t i = 0; i + 2 < p_.rgb.size(); i += 3) {
      p_.rgb[i] = Channel(c.r);
      p_.rgb[i + 1] = Channel(c.g);
      p_.rgb[i + 2] = Channel(c.b);
    }
  }

  // Screen coordinates: pixels from the lower-left corner.
  void Fill(const Rect& r, Color c) {
    // Fully transparent colours would change no pixel.
    if (c.a <= 0.f) return;
    // Clamped as floats first: a rectangle far off the screen must not overflow the conversion.
    auto pixel = [](float v, int32_t limit) {
      // Edges are rounded, not sizes, so rectangles sharing an edge meet without gap or overlap:
      // 10.4 to 20.6 covers pixels 10 to 20.
      return static_cast<int32_t>(std::lround(std::clamp(v, 0.f, static_cast<float>(limit))));
    };
    const int32_t x0 = pixel(r.x, p_.width);
    const int32_t x1 = pixel(r.xMax(), p_.width);
    const int32_t y0 = pixel(r.y, p_.height);
    const int32_t y1 = pixel(r.yMax(), p_.height);
    const float a = std::clamp(c.a, 0.f, 1.f);
    const float src[3] = {c.r * 255.f, c.g * 255.f, c.b * 255.f};
    for (int32_t y = y0; y < y1; ++y) {
      // Screen y grows upwards while rows are stored from the top: at height 1080, y = 0 is row
      // 1079.
      uint8_t* row = p_.rgb.data() + static_cast<size_t>(p_.height - 1 - y) * static_cast<size_t>(p_.width) * 3;
      for (int32_t x = x0; x < x1; ++x) {
        uint8_t* px = row + static_cast<size_t>(x) * 3;
        for (int k = 0; k < 3; ++k) {
          // Blends over what is already there, which makes paint order matter: 200 under a source
          // of 100 at alpha 0.25 gives 150 + 25 = 175.
          const float v = static_cast<float>(px[k]) * (1.f - a) + std::clamp(src[k], 0.f, 255.f) * a;
          px[k] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 255.f)));
        }
      }
    }
  }

  // Paints an object before its children, so children land on top and later siblings cover earlier
  // ones. Alpha and clip are passed by value, so what one branch changes doesn't reach its
  // siblings.
  void Walk(const GameObject& go, float alpha, std::optional<Rect> clip, bool passRoot) {
    if (!go.activeSelf()) return;
    // The canvas a pass starts from meets the same test as nested ones, so it needs this exemption
    // or its pass would end at once.
    if (!passRoot) {
      if (const auto* nested = go.GetComponent<Canvas>(); nested != nullptr && DrawnAsPass(*nested)) return;
    }
    if (const auto* group = go.GetComponent<CanvasGroup>(); group != nullptr && group->isActiveAndEnabled()) {
      // Groups multiply down the tree: 0.5 inside 0.5 gives 0.25, while a group ignoring its
      // parents starts again at its own 0.5.
      alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    }
    if (alpha <= 0.f) return;
    const std::optional<Rect> rect = ScreenRect(go);
    // Set before the object's own graphic is painted, so a mask clips that as well as all
    // descendants; nested masks can only narrow the area.
    if (const auto* mask = go.GetComponent<RectMask2D>(); mask != nullptr && mask->isActiveAndEnabled() && rect) {
      clip = clip ? Intersect(*clip, *rect) : *rect;
    }
    if (const auto* graphic = go.GetComponent<Graphic>(); graphic != nullptr && rect && graphic->isActiveAndEnabled()) {
      const auto* image = dynamic_cast<const Image*>(graphic);
      // Other kinds of graphic paint nothing themselves, though their children are still visited.
      if (image != nullptr || dynamic_cast<const RawImage*>(graphic) != nullptr) {
        Color c = graphic->color();
        c.a *= alpha * graphic->GetAlpha();
        const std::optional<Rect> shape = image != nullptr ? Filled(*image, *rect) : rect;
        if (shape) Fill(clip ? Intersect(*clip, *shape) : *shape, c);
      }
    }
    const Transform* t = go.transform();
    for (int i = 0; i < t->childCount(); ++i) Walk(*t->GetChild(i)->gameObject(), alpha, clip, false);
  }

 private:
  ScreenCapture::Picture& p_;
};
}  // namespace

Slot<ScreenCapture::Source>& ScreenCapture::source() {
  static Slot<Source> slot;
  return slot;
}

ScreenCapture::Picture ScreenCapture::Capture() {
  if (Source* installed = source().current()) {
    Picture picture;
    // The picture is taken only if its byte count matches its dimensions, since later code such as
    // Resize indexes by them; otherwise Raster supplies one.
    if (installed->Capture(picture) && picture.width > 0 && picture.height > 0 &&
        picture.rgb.size() == static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3) {
      return picture;
    }
  }
  return Raster();
}

ScreenCapture::Picture ScreenCapture::Raster() {
  Picture picture;
  picture.width = Screen::width();
  picture.height = Screen::height();
  picture.rgb.assign(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3, 0);
  Rasterizer raster(picture);
  const Camera* camera = Camera::main();
  raster.Clear(camera != nullptr ? camera->backgroundColor : Color::black());
  std::vector<Canvas*> passes;
  for (Canvas* canvas : Canvas::enabledCanvases()) {
    if (DrawnAsPass(*canvas)) passes.push_back(canvas);
  }
  // Stable, so canvases of equal order keep their sequence from enabledCanvases.
  std::stable_sort(passes.begin(), passes.end(),
                   [](Canvas* a, Canvas* b) { return a->effectiveSortingOrder() < b->effectiveSortingOrder(); });
  for (Canvas* canvas : passes) {
    const GameObject& go = *canvas->gameObject();
    const Transform* parent = go.transform()->parent();
    // The walk starts at the canvas and would miss groups above it, so their combined alpha is
    // passed in. No clip is passed, so masks above the canvas don't cut it.
    raster.Walk(go, parent != nullptr ? CanvasGroup::EffectiveAlpha(parent->gameObject()) : 1.f, std::nullopt, true);
  }
  return picture;
}

// Bilinear scaling: each output pixel mixes the four source pixels around its mapped centre. A
// requested side below 1 becomes 1, and a source whose bytes don't match its dimensions yields a
// black picture of the requested size.
ScreenCapture::Picture ScreenCapture::Resize(const Picture& picture, int32_t width, int32_t height) {
  Picture out;
  out.width = std::max(width, 1);
  out.height = std::max(height, 1);
  out.rgb.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 3, 0);
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgb.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3) {
    return out;
  }
  // Pixel centres map onto pixel centres; the edges clamp.
  const float sx = static_cast<float>(picture.width) / static_cast<float>(out.width);
  const float sy = static_cast<float>(picture.height) / static_cast<float>(out.height);
  const auto at = [&picture](int32_t x, int32_t y, int32_t c) {
    return static_cast<float>(
        picture.rgb[(static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 3 +
                    static_cast<size_t>(c)]);
  };
  for (int32_t y = 0; y < out.height; ++y) {
    // Shrinking 4 rows to 2 gives sy = 2, so row 0 maps to 0.5 * 2 - 0.5 = 0.5, halfway between
    // source rows 0 and 1.
    const float fy =
        std::clamp((static_cast<float>(y) + 0.5f) * sy - 0.5f, 0.f, static_cast<float>(picture.height - 1));
    const auto y0 = static_cast<int32_t>(fy);
    // At the last row both neighbours are the same one, which keeps the read inside the picture.
    const int32_t y1 = std::min(y0 + 1, picture.height - 1);
    const float ty = fy - static_cast<float>(y0);
    for (int32_t x = 0; x < out.width; ++x) {
      const float fx =
          std::clamp((static_cast<float>(x) + 0.5f) * sx - 0.5f, 0.f, static_cast<float>(picture.width - 1));
      const auto x0 = static_cast<int32_t>(fx);
      const int32_t x1 = std::min(x0 + 1, picture.width - 1);
      const float tx = fx - static_cast<float>(x0);
      for (int32_t c = 0; c < 3; ++c) {
        // Mixes along x in both rows first; the two results are then mixed along y and rounded
        // once.
        const float top = at(x0, y0, c) + (at(x1, y0, c) - at(x0, y0, c)) * tx;
        const float bottom = at(x0, y1, c) + (at(x1, y1, c) - at(x0, y1, c)) * tx;
        out.rgb[(static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)) * 3 +
                static_cast<size_t>(c)] = static_cast<uint8_t>(std::lround(top + (bottom - top) * ty));
      }
    }
  }
  return out;
}

}  // namespace eng
