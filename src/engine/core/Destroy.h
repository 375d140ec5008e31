#pragma once
#include "engine/core/Object.h"

namespace eng {

// Deferred to the destroy phase of this frame: until then the object stays usable and Refs to it
// stay valid. A GameObject goes with its children, a component alone. Destroying twice is harmless.
void Destroy(Object* object);
// At once (engine internals and tests).
void DestroyImmediate(Object* object);

}  // namespace eng
