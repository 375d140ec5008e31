#pragma once
// Marks development-only objects: the object it sits on is destroyed as soon as it is created.
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"

class StripOnRelease : public eng::Behaviour {
  ENG_COMPONENT(StripOnRelease)

 protected:
  void OnCreated() override;
};
