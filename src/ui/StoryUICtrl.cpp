/*
 * Hides the tutorial window on request and puts tap arrows on buttons.
 */
#include "ui/StoryUICtrl.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "ui/TapArrow.h"
#include "ui/UIButton.h"

void StoryUICtrl::Fields(eng::FieldVisitor& f) {
  f("_tutorialWindow", _tutorialWindow);
  f("_tapArrowTemplate", _tapArrowTemplate);
}

void StoryUICtrl::CloseTutorial() {
  // Set even when there is no window; nothing in this class clears it again.
  _tutorialForceClosed = true;
  if (_tutorialWindow != nullptr) _tutorialWindow->SetActive(false);
}

TapArrow* StoryUICtrl::InstantiateTapArrow(UIButton* button) {
  if (_tapArrowTemplate == nullptr || button == nullptr) return nullptr;
  eng::GameObject* arrow = eng::Instantiate(_tapArrowTemplate, button->transform(), false);
  // The clone is activated explicitly, so the template itself can stay inactive. This method
  // doesn't start the motion; TapArrow::OnSetButtonChild does.
  arrow->SetActive(true);
  return arrow->GetComponent<TapArrow>();
}
