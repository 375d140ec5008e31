/*
 * Creates the four panels together with the component and binds them to their nodes under Canvas
 * once the system is ready. The root owns the panels, and the accessors return references to those
 * same objects for as long as it lives.
 */
#include "garden/view/GrowUPUIRoot.h"

#include "foundation/Layout.h"
#include "garden/view/UIModule_BreederGrowUP.h"
#include "garden/view/UIModule_LearningAbility.h"
#include "garden/view/UIModule_LearningSpecial.h"
#include "garden/view/UIModule_StatusGrowUP.h"

GrowUPUIRoot::GrowUPUIRoot()
    : _uiStatusGrowUP(std::make_unique<UIModule_StatusGrowUP>()),
      _uiAbiiltyGrowUP(std::make_unique<UIModule_LearningAbility>()),
      _uiSpecialGrowUP(std::make_unique<UIModule_LearningSpecial>()),
      _uiBreederGrowUP(std::make_unique<UIModule_BreederGrowUP>()) {}

// Defaulted here, where the panel types are complete, as deleting them through unique_ptr
// requires.
GrowUPUIRoot::~GrowUPUIRoot() = default;

UIModule_StatusGrowUP& GrowUPUIRoot::uiStatus() {
  return *_uiStatusGrowUP;
}

UIModule_LearningAbility& GrowUPUIRoot::uiAbility() {
  return *_uiAbiiltyGrowUP;
}

UIModule_LearningSpecial& GrowUPUIRoot::uiSpecial() {
  return *_uiSpecialGrowUP;
}

UIModule_BreederGrowUP& GrowUPUIRoot::uiBreeder() {
  return *_uiBreederGrowUP;
}

void GrowUPUIRoot::OnSystemReady() {
  eng::Transform* canvas = Layout::Require(transform(), "Canvas");
  // Without the canvas no panel is bound to a node.
  if (canvas == nullptr) return;
  _uiStatusGrowUP->Initialize(Layout::Require(canvas, "UIStatusGrowUP"));
  // Hiding follows Initialize, which hands the panel the node to hide.
  _uiStatusGrowUP->SetActive(false);
  _uiAbiiltyGrowUP->Initialize(Layout::Require(canvas, "UIAbilityGrowUP"));
  _uiAbiiltyGrowUP->SetActive(false);
  _uiSpecialGrowUP->Initialize(Layout::Require(canvas, "UISpecialGrowUP"));
  _uiSpecialGrowUP->SetActive(false);
  _uiBreederGrowUP->Initialize(Layout::Require(canvas, "UIBreederGrowUP"));
  _uiBreederGrowUP->SetActive(false);
}
