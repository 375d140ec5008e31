#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// Clips hit testing of everything below to its rectangle.
class RectMask2D : public Behaviour {
  ENG_COMPONENT(RectMask2D)
};

}  // namespace eng
