#pragma once
// The part of an image's rectangle its fill shows, as a polygon in the rectangle's unit square (0..1,
// y up) that a fan from the first point covers: the whole square, a bar for horizontal and vertical
// fills, a pie from the fill's centre for the radial ones.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"

namespace FillShape {
// Replaces `out` with the polygon; empty when nothing shows.
void Build(const eng::Image& image, std::vector<eng::Vector2>& out);
}  // namespace FillShape
