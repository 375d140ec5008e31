#pragma once
// The story presentation of the common UI: the tutorial window and the tutorial's tap arrow. The
// story player itself builds on this.
#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"
#include "foundation/SingletoneBehaviour.h"

class TapArrow;
class UIButton;

class StoryUICtrl : public SingletoneBehaviour<StoryUICtrl> {
  ENG_COMPONENT(StoryUICtrl)

 public:
  // Marks the tutorial window as force-closed and hides it at once.
  void CloseTutorial();
  bool tutorialForceClosed() const { return _tutorialForceClosed; }
  // Clones the tap-arrow template under the button; none without a template.
  TapArrow* InstantiateTapArrow(UIButton* button);

  void Fields(eng::FieldVisitor& f) override;

 private:
  eng::GameObject* _tutorialWindow = nullptr;
  eng::GameObject* _tapArrowTemplate = nullptr;
  bool _tutorialForceClosed = false;
};
