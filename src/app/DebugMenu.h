#pragma once
// The debug menu is not part of a running application: it removes itself when created.
#include "engine/core/ComponentType.h"
#include "foundation/SingletoneBehaviour.h"

class DebugMenu : public SingletoneBehaviour<DebugMenu> {
  ENG_COMPONENT(DebugMenu)

 protected:
  void OnCreated() override;
};
