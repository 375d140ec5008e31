#pragma once
// The component on each tutorial page template ("Tutorial_001" and so on): fills the page's title, its
// five explanation lines and its decorations from the tutorial row that the page's name names.
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"

class TutorialCtrl : public eng::Behaviour {
  ENG_COMPONENT(TutorialCtrl)

 public:
  static constexpr int kExplainLines = 5;

  void Initialize();
};
