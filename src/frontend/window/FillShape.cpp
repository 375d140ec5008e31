/*
 * Builds the visible part of an image from its fill method, origin and amount. Full and unfilled
 * images give the whole square and bars give a rectangle, while radial fills pick a pie from a
 * table and trace the square's edge in small angle steps. The result has no size of its own; the
 * caller scales it to the image's rectangle.
 */
#include "frontend/window/FillShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

using eng::Vector2;

// Lower-left, upper-left, upper-right, lower-right: the corner order FillPolygon tests for its
// fast rectangle path.
void Box(float x0, float y0, float x1, float y1, std::vector<Vector2>& out) {
  out.push_back({x0, y0});
  out.push_back({x0, y1});
  out.push_back({x1, y1});
  out.push_back({x1, y0});
}

// Where the ray from `c` at angle `a` (radians) leaves the unit square.
Vector2 Exit(Vector2 c, float a) {
  const float dx = std::cos(a);
  const float dy = std::sin(a);
  constexpr float kNever = std::numeric_limits<float>::infinity();
  // Distance along the ray to the side it heads for on each axis; the nearer one is the exit. A
  // ray almost parallel to an axis never meets that side, which also avoids dividing by nearly
  // zero. From the centre at angle 0, tx is 0.5 and ty infinite, giving (1, 0.5).
  const float tx = dx > 1e-6f ? (1.f - c.x) / dx : dx < -1e-6f ? -c.x / dx : kNever;
  const float ty = dy > 1e-6f ? (1.f - c.y) / dy : dy < -1e-6f ? -c.y / dy : kNever;
  const float t = std::min(tx, ty);
  return {c.x + t * dx, c.y + t * dy};
}

// Angles are in degrees, counter-clockwise from the x axis with y up, so sweeping clockwise lowers
// them.
struct Pie {
  Vector2 centre;
  float startDegrees;  // swept clockwise from here
  float spanDegrees;
};

Pie RadialPie(eng::Image::FillMethod method, int origin) {
  using M = eng::Image::FillMethod;
  // Keeps any origin inside the four-entry tables.
  origin &= 3;
  if (method == M::Radial90) {
    static constexpr Pie pies[] = {{{0, 0}, 90, 90}, {{0, 1}, 0, 90}, {{1, 1}, -90, 90}, {{1, 0}, 180, 90}};
    return pies[origin];
  }
  if (method == M::Radial180) {
    static constexpr Pie pies[] = {
        {{0.5f, 0}, 180, 180}, {{0, 0.5f}, 90, 180}, {{0.5f, 1}, 0, 180}, {{1, 0.5f}, -90, 180}};
    return pies[origin];
  }
  static constexpr Pie pies[] = {
      {{0.5f, 0.5f}, -90, 360}, {{0.5f, 0.5f}, 0, 360}, {{0.5f, 0.5f}, 90, 360}, {{0.5f, 0.5f}, 180, 360}};
  return pies[origin];
}

}  // namespace

void FillShape::Build(const eng::Image& image, std::vector<Vector2>& out) {
  out.clear();
  using M = eng::Image::FillMethod;
  const float f = image.fillAmount();
  if (image.type != eng::Image::Type::Filled || f >= 1.f) {
    Box(0, 0, 1, 1, out);
    return;
  }
  if (f <= 0.f) return;
  switch (image.fillMethod) {
    // Origin 1 grows from the far side: an amount of 0.3 covers x from 0.7 to 1, otherwise from 0
    // to 0.3.
    case M::Horizontal: image.fillOrigin == 1 ? Box(1.f - f, 0, 1, 1, out) : Box(0, 0, f, 1, out); return;
    case M::Vertical: image.fillOrigin == 1 ? Box(0, 1.f - f, 1, 1, out) : Box(0, 0, 1, f, out); return;
    default: break;
  }
  const Pie pie = RadialPie(image.fillMethod, image.fillOrigin);
  // Pies centred in the middle or on a corner have the square's corners at odd multiples of 45
  // degrees, which steps of 5 hit; a step that misses them would cut the corners off.
  constexpr float kStepDegrees = 5.f;
  const float sweep = pie.spanDegrees * f;
  const int steps = static_cast<int>(std::ceil(sweep / kStepDegrees));
  constexpr float kRadians = std::numbers::pi_v<float> / 180.f;
  out.push_back(pie.centre);
  for (int i = 0; i <= steps; ++i) {
    // The last step is cut to the exact sweep: 27 degrees takes 6 steps, ending at 27 and not 30.
    const float degrees = pie.startDegrees - std::min(sweep, static_cast<float>(i) * kStepDegrees);
    out.push_back(Exit(pie.centre, degrees * kRadians));
  }
}
