#pragma once
// The component on each tutorial page template; the tutorial player fills the page from the
// tutorial table, so it holds nothing itself.
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"

class TutorialCtrl : public eng::Behaviour {
  ENG_COMPONENT(TutorialCtrl)
};
