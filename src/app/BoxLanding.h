#pragma once
// What a present box does on landing: a short shake, and the bounces of the farewell box's curve.
#include <functional>

namespace eng {
class Transform;
}

namespace BoxLanding {
// Starts both on `box`; each bounce height goes to `lift`, which places the box that high over the
// point where it landed.
void Play(eng::Transform* box, std::function<void(float height)> lift);
}  // namespace BoxLanding
