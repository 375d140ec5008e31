#pragma once
// Draws the particles of the particle system on its node, sorted like any renderer.
#include "engine/render/Renderer.h"

namespace eng {

class ParticleSystemRenderer : public Renderer {
  ENG_COMPONENT(ParticleSystemRenderer)
};

}  // namespace eng
